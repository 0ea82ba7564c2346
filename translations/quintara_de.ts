<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Über Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Quintara-Website:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>Für diese Adresse ließ sich kein Webbrowser öffnen.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara: ein Übungsspiel für den 120-bässigen Stradella-Bass.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Ergebnisaufzeichnungen im Ordner &lt;ordner&gt; ablegen.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>ordner</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Den Punkteserver unter &lt;url&gt; verwenden.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Hilfe mit „quintara --help“.</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server braucht eine http://- oder https://-Adresse, nicht „%1“</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Sehr schwer (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>Schwer (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>Einsteiger (72)</translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation>Leicht (48)</translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>verm</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septakkord</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Gegenbass</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Grundbass</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Jede Spalte verläuft nach rechts unten und enthält die Akkorde auf ihrem Basston: unter dem Grundbass %1 liegen %2, %3, %4 und %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>In der Grundbassreihe, dem Quintenzirkel, ist ein Knopf rechts eine Quinte höher (%1, %2), ein Knopf links eine Quarte höher (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Zwei Knöpfe rechts ist ein Ganzton höher (%1, %2): zwei Quinten aufwärts, minus eine Oktave.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>Von einem Gegenbassknopf aus ist der Grundbassknopf links unterhalb einen Halbton höher (%1, Gegenbass %2 → Grundbass %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>Von einem Grundbassknopf aus ist der Gegenbassknopf links oberhalb eine große Terz höher (%1, Grundbass %2 → Gegenbass %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>Der Stradella-Bass</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>Am Instrument ist rechts im Bild oben, zum Kinn hin, und die oberste Reihe liegt dem Balg am nächsten.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>Ausgangsknopf %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>Markierte Knöpfe %1 und %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Jeder Schritt geht auch rückwärts: dasselbe Intervall abwärts.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>Die zwölf Töne, gezählt ab %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> / </translation>
    </message>
</context>
<context>
    <name>ButtonChartWindow</name>
    <message>
        <source>Button Chart</source>
        <translation>Knopfübersicht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>Nur %1</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>kein Ton: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>kein General-MIDI-Soundfont installiert</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>der Synthesizer ließ sich nicht einrichten</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>der Synthesizer ließ sich nicht starten</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>der Soundfont %1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 ist kein Soundfont</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>der Soundfont %1 ließ sich nicht laden</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>der Soundfont %1 hat kein Akkordeon</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>kein Audiogerät</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>alle %1 Tage</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Noch keine Namen: Spiele Training oder Fokus, dann bekommt jeder Name, der dir begegnet, ein Fach.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Heute ist nichts fällig: Ein Fokus-Spiel fragt deine langsamsten Namen.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>Heute fällig (%1): %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Fach %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 fällig</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>Fokus-Fächer nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>Gehörtraining braucht Ton: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>Ton ist aus</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>MACH DICH BEREIT!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Runde abgebrochen...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Verbleibende Runden: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Gespielte Runden: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Hinweis (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (nicht gespeichert: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Dieses Spiel wird nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>Willkommen bei Quintara!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Spiel vorbei, du hast %1 Runden gespielt.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>VERPASST - Keine Punkte für %1!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>GESAMTPUNKTZAHL: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Umgekehrtes Training</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Gehörtraining</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation>Hilfedatei fehlt: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>Hilfedatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>Das Hilfeverzeichnis enthält keine Themen: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>Das Hilfeverzeichnis enthält nur Überschriften: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Gesucht in:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>Kein Hilfethema an Listenposition %1.</translation>
    </message>
</context>
<context>
    <name>InstrumentWindow</name>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Answer on your accordion: connect its MIDI and play the bass side.</source>
        <translation>Antworte auf dem Akkordeon: MIDI anschließen, Bassseite spielen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Bassknöpfe auf Kanal</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Akkordknöpfe auf Kanal</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>Töne innerhalb</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>nach dem ersten sind ein Knopf (die drei Akkordtöne kommen fast zugleich)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Anlernen</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Jeder gespielte Knopf leuchtet hier auf, mit dem Namen, den das Spiel verstanden hat.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (nicht eingesteckt)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Verbunden. Spiele einen Bassknopf: Er leuchtet unten auf. In Training und Knockout antwortet dein Instrument wie ein Klick.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 ist nicht eingesteckt. Es wird geöffnet, sobald es erscheint.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>Kein MIDI-Eingang gefunden. Schließe das MIDI- oder USB-Kabel deines Instruments an; die Liste folgt dem, was eingesteckt ist.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Wähle den Eingang, an dem dein Instrument angeschlossen ist.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>Das war %1, kein C. Drücke den Grundbass C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Drücke den Grundbass C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>Das war %1, nicht C-Dur. Drücke den C-Dur-Knopf.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Bassknöpfe auf Kanal %1 gefunden. Drücke jetzt den C-Dur-Knopf.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>in der Oktave des Spiels</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>eine Oktave über der des Spiels</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>eine Oktave unter der des Spiels</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>%1 Oktaven über der des Spiels</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>%1 Oktaven unter der des Spiels</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Angelernt: Bass auf Kanal %1, Akkorde auf Kanal %2. Dein Bass-C ist %3 (%4); jede Oktave zählt.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>Kanäle nicht bekannt? Drücke Anlernen und spiele dann die beiden Knöpfe, nach denen es fragt.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>kein Bassknopf</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>Kanal %1: %2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knöpfe</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
</context>
<context>
    <name>KeyboardHeatMap</name>
    <message>
        <source>counterbass row</source>
        <translation>Gegenbassreihe</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>Grundbassreihe</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>Durreihe</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>Mollreihe</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>Septreihe</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>Verminderte Reihe</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, Spalte %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Noch nicht gefragt</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>%1-mal gefragt, %2 beantwortet (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>%1-mal gefragt, %2 beantwortet (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Auf diesen Knopf geklickt: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Antwortzeit (Median): %1 (aus %2 Antwort)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Antwortzeit (Median): %1 (aus %2 Antworten)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Keine Antwortzeit (Knockout speichert keine)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 steht auf %2 Knöpfen; gefragt und beantwortet zählen sie zusammen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Anteil beantwortet</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Antwortzeit (Median)</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>nicht gefragt</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>keine Zeit</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Gegenbass</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Grundbass</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Moll</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septime</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Vermindert</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>keine Tonausgabe</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>Häkchen bei Ton setzen</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>kein Audiogerät</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>Instrument ausgesteckt, weiter mit der Maus</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Begleitmuster</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Akkordfolgen</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Akkordfolge</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Markierte Knöpfe</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>Die Bassknöpfe außer C, die an deinem Instrument markiert sind</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Notennamen</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>Die Sprache der Fenster und der Hilfe; anfangs die des Systems</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Wie Töne und Knöpfe benannt werden; die Aufzeichnungen behalten die englischen Namen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Spielt den Klang dieser Runde noch einmal; die Uhr läuft weiter</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Tempo in Schlägen pro Minute (%1 bis %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Lokale Bestenliste</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Knopfübersicht</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
</context>
<context>
    <name>OnlineScores</name>
    <message>
        <source>No Internet Connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Online-Bestenliste</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>Deine Ergebnisse</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>Die Online-Bestenliste konnte nicht abgerufen werden.<byte value="xd"/>
Bitte prüfe deine Internetverbindung!</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Spielmodus:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>Deine Ergebnisse:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Einträge gesamt:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Hochladen: %1</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Dateien werden geladen...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Hochladen: %1 von %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Start: ein Takt Klicks, dann spiele im Takt.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Hör einen Takt Klicks, dann spiel los.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Hier kein Ton: Das goldene Feld zeigt den Schlag.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Warte das Einzählen ab: Das Muster beginnt mit dem nächsten Takt.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>%1 ms zu früh: keine Punkte</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>%1 ms zu spät: keine Punkte</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>Schlag %1 ist %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>Auf dem Schlag (%1 ms)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>%1 ms zu früh: halbe Punktzahl</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>%1 ms zu spät: halbe Punktzahl</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Beendet: %1 Takte lang nichts gespielt.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Zwei saubere Takte: Tempo %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Stufe 2: Der Grundton wandert alle vier Takte, Richtung b-Tonarten</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Stufe 3: Der Grundton wandert alle vier Takte, Richtung Kreuz-Tonarten</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Einzählen</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Stufe %1 · Takt %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · als Nächstes: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Bass auf 1, Akkord auf 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Bass auf 1, Akkord auf 2 und 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Schlag 3: Gegenbass %1 oder die Quinte %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>Perfekt!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>Außergewöhnlich! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>Sehr gut! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Gut - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>Okay - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Anfänger - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Schlecht - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>Perfekt!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>Außergewöhnlich! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>Sehr gut! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Gut - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>Okay - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Anfänger - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Schlecht - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Glück gehabt - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 Punkte für %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>VERPASST - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 Sekunden für %3</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation>2/4 Um-ta</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 Walzer</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>Wechselbass</translation>
    </message>
    <message>
        <source>I–IV–V7–I</source>
        <translation>I–IV–V7–I</translation>
    </message>
    <message>
        <source>I–vi–ii–V7</source>
        <translation>I–vi–ii–V7</translation>
    </message>
    <message>
        <source>i–iv–V7–i</source>
        <translation>i–iv–V7–i</translation>
    </message>
</context>
<context>
    <name>PracticeDrill</name>
    <message>
        <source>Practice log not written: %1</source>
        <translation>Übungsprotokoll nicht geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>unvollständig geschrieben</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Begleitmuster</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Akkordfolgen</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Muster oder Akkordfolge</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonart</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>Auf dem Schlag</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Abgefragte Schläge (Begleitmuster) oder Knöpfe (Akkordfolgen)</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Begleitmuster: der richtige Knopf innerhalb von 120 ms am Schlag. Akkordfolgen: auf Anhieb richtig.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Begleitmuster: der richtige Knopf innerhalb von 50 ms am Schlag</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Begleitmuster: im Mittel zu früh (−) oder zu spät (+). Akkordfolgen: Zeit von einem Knopf zum nächsten.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>Wie stark die Zeiten schwanken (Standardabweichung): kleiner ist ruhiger</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Das Übungsprotokoll kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Noch nichts geübt: Wähle Begleitmuster oder Akkordfolgen in der Liste Spielmodus im Hauptfenster.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 Übungssitzung.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>%1 Übungssitzungen.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>Üben kommt in keine Rangliste und wird nie hochgeladen.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>1 Zeile des Protokolls ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>%1 Zeilen des Protokolls ausgelassen.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>±%1 ms</source>
        <translation>±%1 ms</translation>
    </message>
    <message>
        <source>±%1 s</source>
        <translation>±%1 s</translation>
    </message>
    <message>
        <source>Practice: Patterns and Progressions</source>
        <translation>Üben: Begleitmuster und Akkordfolgen</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Noch kein Name %1-mal gefragt.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Begleitmuster und Akkordfolgen: Treffer und Timing je Muster und Tonart</translation>
    </message>
    <message>
        <source>from</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>Alle Modi</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>Die Fokus-Fächer von %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Schwache</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Fächer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Noch keine Spiele: Spiele ein paar Runden und sieh dir dann hier deinen Fortschritt an.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (%1 Aufzeichnung ausgelassen: beschädigt oder ohne Ergebnis.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (%1 Aufzeichnungen ausgelassen: beschädigt oder ohne Ergebnis.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>%1 Spiel vom %2 bis %3, %4 Namen gefragt.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>%1 Spiele vom %2 bis %3, %4 Namen gefragt.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> %1 Aufzeichnung ausgelassen (beschädigt oder ohne Ergebnis).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> %1 Aufzeichnungen ausgelassen (beschädigt oder ohne Ergebnis).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Noch kein beendetes Spiel: %1, %2.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Wähle einen Modus und Schwierigkeitsgrad, den du gespielt hast.</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>%1 Spiel: %2</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>%1 Spiele: %2</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Trend:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 pro Monat)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>; %1 nicht beendete nicht gezeigt</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Bassseite</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Fokus-Fächer</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>Zehn schwächste Namen</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Ergebnis pro Spiel</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Ein Fehler oder eine Antwort langsamer als %1 s schickt einen Namen in Fach 1; eine schnelle Antwort, wenn er fällig ist, rückt ihn weiter. Es zählen Antworten aus Training und Fokus.</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Die meisten Fehler zuerst, dann die langsamsten. Namen, die in den über der Bassseite gewählten Spielen mindestens %1-mal gefragt wurden.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>date format of QDate</comment>
        <translation>d. MMM yyyy</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <comment>date format of QDate</comment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format of QDate</comment>
        <translation>d. MMM</translation>
    </message>
</context>
<context>
    <name>ProgressionDrill</name>
    <message>
        <source>Start, then play each change: bass, then chord.</source>
        <translation>Start, dann spiele jeden Wechsel: Bass, dann Akkord.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Bass mit Finger 3, Akkord mit Finger 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>Das war %1: spiel %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Tonart %1 fertig: %2 von %3 auf Anhieb richtig</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>Alle zwölf Tonarten! Jetzt %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tonart %1 von %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Auf Anhieb richtig: %1 von %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Tonart %1: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I in ihrer Spalte, IV eine Spalte links, V7 eine rechts</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi drei Spalten rechts, ii zwei, Mollreihe; V7 eine rechts</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, Moll-Parallele von %2: 3 Spalten rechts, Mollreihe</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Einträge gesamt: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>eine Pipe oder ein Socket trägt diesen Namen</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>ein Link trägt diesen Namen</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>etwas, das keine normale Datei ist, trägt diesen Namen</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>In den Spielstand „%1“ lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>Der Spielstand „%1“ lässt sich nicht anlegen: Passphrase Nummer %2 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>Der Spielstand „%1“ lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>Kein Spielstand geöffnet</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Spielmodus:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Einträge gesamt:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Spiel wurde nicht beendet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Aufzeichnungen werden gelesen: %v von %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>Die Ergebnisse konnten nicht hochgeladen werden (Zeitüberschreitung). Bitte prüfe, ob deine Internetverbindung besteht.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>Die Ergebnisse konnten nicht hochgeladen werden (Seite nicht gefunden). Bitte prüfe, ob deine Internetverbindung besteht.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>Zeitüberschreitung beim Hochladen. Bitte versuche es später noch einmal.<byte value="xd"/>
Das kann an einer langsamen Internetverbindung liegen.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Hochladen abgelehnt. Bitte versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Hochladen erfolgreich</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>Deine Ergebnisse wurden erfolgreich hochgeladen!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>%1 deiner %2 Aufzeichnungen waren schon vorher hochgeladen.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>Nicht gesendet, größer als 1 MB (eine echte Aufzeichnung hat wenige KB): %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>Nicht gesendet, keine normale Datei (etwa ein Link): %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>Du hast noch keine Ergebnisse im Modus %1.</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>Die Ergebnisdatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>Keine deiner %1 Aufzeichnungen konnte gesendet werden.</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>%1 Aufzeichnungen in %2 Teilen gesendet.</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gefragt</translation>
    </message>
</context>
</TS>
