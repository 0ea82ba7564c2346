<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>url</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonChartWindow</name>
    <message>
        <source>Button Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstrumentWindow</name>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer on your accordion: connect its MIDI and play the bass side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardHeatMap</name>
    <message>
        <source>counterbass row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>major row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minor row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineScores</name>
    <message>
        <source>No Internet Connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I–IV–V7–I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I–vi–ii–V7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i–iv–V7–i</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeDrill</name>
    <message>
        <source>Practice log not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>short write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>±%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice: Patterns and Progressions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressionDrill</name>
    <message>
        <source>Start, then play each change: bass, then chord.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
