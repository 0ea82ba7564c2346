<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>O programie Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Strona internetowa Quintary:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>Nie udało się otworzyć przeglądarki dla tego adresu.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara: gra do ćwiczenia 120-basowego układu Stradella.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Przechowuj zapisy wyników w folderze &lt;folder&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Używaj serwera wyników pod adresem &lt;url&gt;.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Pomoc: „quintara --help”.</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server wymaga adresu http:// lub https://, a nie „%1”</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Najtrudniejszy (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>Trudny (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>Początkujący (72)</translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation>Łatwy (48)</translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>min</source>
        <translation>moll</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>zmn</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Durowe</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Molowe</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septymowe</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Zmniejszone</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Pomocnicze</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Każda kolumna biegnie ukośnie w dół i w prawo i zawiera akordy od swojego basu: pod basem %1 leżą %2, %3, %4 i %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>W rzędzie basów podstawowych, czyli na kole kwintowym, guzik w prawo to kwinta w górę (%1, %2); guzik w lewo to kwarta w górę (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Dwa guziki w prawo to cały ton w górę (%1, %2): dwie kwinty w górę minus oktawa.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>Od basu pomocniczego bas podstawowy w dół i w lewo jest o półton wyżej (%1, bas pomocniczy %2 → bas podstawowy %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>Od basu podstawowego bas pomocniczy w górę i w lewo jest o tercję wielką wyżej (%1, bas podstawowy %2 → bas pomocniczy %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>Bas Stradella</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>Na instrumencie prawa strona rysunku to góra, w stronę brody, a górny rząd leży najbliżej miecha.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>Guzik wyjściowy %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>Oznaczone guziki %1 i %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Każdy krok działa też w drugą stronę: ten sam interwał w dół.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>Dwanaście dźwięków, liczone od %1</translation>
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
        <translation>Mapa guzików</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>Tylko %1</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>brak dźwięku: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>nie zainstalowano soundfontu General MIDI</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>nie udało się skonfigurować syntezatora</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>nie udało się uruchomić syntezatora</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>brak soundfontu %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 nie jest soundfontem</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>nie udało się wczytać soundfontu %1</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>soundfont %1 nie ma akordeonu</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>brak urządzenia audio</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>codziennie</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>co %1 dni</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Jeszcze żadnych nazw: zagraj w Trening albo Fokus, a każda nazwa, która się pojawi, dostanie pudełko.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Dziś nic nie czeka na powtórkę: gra w trybie Fokus pyta o twoje najwolniejsze nazwy.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>Powtórka dziś (%1): %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Pud. %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 na dziś</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>Nie zapisano pudełek Fokusu: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>Trening słuchu wymaga dźwięku: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>dźwięk jest wyłączony</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>PRZYGOTUJ SIĘ!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Runda przerwana...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Pozostałe rundy: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Rozegrane rundy: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Podpowiedź (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (bez zapisu: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Ta gra nie jest zapisywana: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>Witaj w Quintarze!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Koniec gry, rozegrane rundy: %1.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>START!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>NIETRAFIONE - Brak punktów za %1!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>WYNIK KOŃCOWY: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Trening</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Nokaut</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Trening odwrotny</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Trening słuchu</translation>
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
        <translation>Brak pliku pomocy: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>Nie można odczytać pliku pomocy: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>Spis pomocy nie zawiera żadnych tematów: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>Spis pomocy zawiera tylko nagłówki: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Szukano w:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>Brak tematu pomocy na pozycji %1 listy.</translation>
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
        <translation>Odpowiadaj na akordeonie: podłącz jego MIDI i graj na stronie basowej.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Guziki basowe na kanale</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Guziki akordowe na kanale</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>Dźwięki do</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>od pierwszego to jeden guzik (trzy dźwięki akordu przychodzą prawie naraz)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Wykryj</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Każdy zagrany guzik zapala się tutaj z nazwą, którą zrozumiała gra.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (niepodłączony)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Połączono. Zagraj guzik basowy: zapali się poniżej. W Treningu i Nokaucie instrument odpowiada tak jak kliknięcie.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 nie jest podłączony. Zostanie otwarty, gdy tylko się pojawi.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>Nie znaleziono wejścia MIDI. Podłącz kabel MIDI lub USB instrumentu; lista nadąża za tym, co jest podłączone.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Wybierz wejście, do którego podłączony jest twój instrument.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>To był %1, a nie C. Naciśnij bas podstawowy C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Naciśnij bas podstawowy C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>To był %1, a nie C-dur. Naciśnij guzik akordu C-dur.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Guziki basowe znalezione na kanale %1. Teraz naciśnij guzik akordu C-dur.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>w oktawie gry</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>o oktawę wyżej niż w grze</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>o oktawę niżej niż w grze</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>o %1 oktawy wyżej niż w grze</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>o %1 oktawy niżej niż w grze</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Wykryto: basy na kanale %1, akordy na kanale %2. Twój bas C to %3 (%4); każda oktawa jest dobra.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>Nie znasz kanałów? Naciśnij Wykryj, a potem zagraj dwa guziki, o które poprosi okno.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>to nie jest guzik basowy</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>kanał %1: %2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Guziki</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>KeyboardHeatMap</name>
    <message>
        <source>counterbass row</source>
        <translation>basy pomocn.</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>basy podstawowe</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>rząd durowy</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>rząd molowy</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>rząd septymowy</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>rząd zmniejszony</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>co najmniej %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, kolumna %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Jeszcze nie pytano</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>Pytania: %1, trafione: %2 (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>Pytania: %1, trafione: %2 (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Kliknięcia tego guzika: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Mediana czasu odpowiedzi: %1 (liczba odpowiedzi: %2)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Mediana czasu odpowiedzi: %1 (liczba odpowiedzi: %2)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Brak czasu odpowiedzi (Nokaut go nie zapisuje)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 występuje na %2 guzikach; pytania i odpowiedzi liczą je razem&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Odsetek trafionych</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Mediana czasu odpowiedzi</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>bez pytań</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>brak czasu</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Pomocnicze</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Durowe</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Molowe</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septymowe</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Zmniejszone</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>brak wyjścia dźwięku</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>zaznacz Dźwięk</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>brak urządzenia audio</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>instrument odłączony, użyj myszy</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Wzorce</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progresje</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Tryb gry</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progresja</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Poziom trudności</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Oznaczone guziki</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>Guziki basowe, które oprócz C są oznaczone na twoim instrumencie</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Pokazuj dymki</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nazwy nut</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>Język okien i pomocy; na początku język systemu</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Jak nazywane są dźwięki i guziki; zapisy gier zachowują nazwy angielskie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtórz</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Odtwarza jeszcze raz dźwięk tej rundy; zegar biegnie dalej</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Tempo w uderzeniach na minutę (od %1 do %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Lokalne rekordy</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Rekordy online</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Mapa guzików</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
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
        <translation>Brak połączenia z internetem</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Rekordy online</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>Twoje wyniki</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>Nie udało się pobrać rekordów online.<byte value="xd"/>
Sprawdź, czy masz połączenie z internetem!</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Tryb gry:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>Twoje wyniki:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Liczba wpisów:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Wyślij moje wyniki (%1)</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Wczytywanie plików...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wysyłanie...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Wysyłanie %1 z %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Start: jeden takt kliknięć, potem graj w rytmie.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Posłuchaj jednego taktu kliknięć, potem graj.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Tu nie ma dźwięku: złote pole pokazuje miarę.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Poczekaj na odliczenie: wzorzec zaczyna się od następnego taktu.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>%1 ms za wcześnie: bez punktów</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>%1 ms za późno: bez punktów</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>Miara %1 to %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>Równo z miarą (%1 ms)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>%1 ms za wcześnie: połowa punktacji</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>%1 ms za późno: połowa punktacji</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Koniec: przez %1 takty nic nie zagrano.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Dwa czyste takty: tempo %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Poziom 2: podstawa przesuwa się co cztery takty, w stronę bemoli</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Poziom 3: podstawa przesuwa się co cztery takty, w stronę krzyżyków</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Poziom %1 · takt %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · następny: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Bas na 1, akord na 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Bas na 1, akord na 2 i 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Miara 3: bas pomocniczy %1 lub kwinta %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>Perfekcyjnie!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>Niesamowicie! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>Bardzo dobrze! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Dobrze - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>W porządku - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Nowicjusz - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Słabo - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>Perfekcyjnie!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>Niesamowicie! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>Bardzo dobrze! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Dobrze - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>W porządku - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Nowicjusz - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Słabo - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Szczęściarz - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 punktów za %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>NIETRAFIONE - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 sekundy za %3</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation>2/4 um-pa</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 walc</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>bas naprzemienny</translation>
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
        <translation>Nie zapisano dziennika ćwiczeń: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>niepełny zapis</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Wzorce</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progresje</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ćwiczenie</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Wzorzec lub progresja</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonacja</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Zagrane</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trafność</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>Równo z miarą</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Średni czas</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Rozrzut</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Zadane miary (Wzorce) lub guziki (Progresje)</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Wzorce: dobry guzik w granicach 120 ms od miary. Progresje: dobrze za pierwszym razem.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Wzorce: dobry guzik w granicach 50 ms od miary</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Wzorce: średnio za wcześnie (−) lub za późno (+). Progresje: czas od jednego guzika do następnego.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>Jak bardzo wahają się czasy (odchylenie standardowe): mniej znaczy równiej</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Nie można odczytać dziennika ćwiczeń: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Jeszcze żadnych ćwiczeń: wybierz Wzorce lub Progresje na liście Tryb gry w głównym oknie.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>Sesje ćwiczeń: 1.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>Sesje ćwiczeń: %1.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>Ćwiczenia nie trafiają do rankingu ani na serwer.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>Pominięte wiersze dziennika: 1.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>Pominięte wiersze dziennika: %1.</translation>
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
        <translation>Ćwiczenia: Wzorce i Progresje</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>rundy</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punkty</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Jeszcze żadna nazwa nie padła %1 razy.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Wzorce i Progresje: trafność i wyczucie czasu dla każdego wzorca i tonacji</translation>
    </message>
    <message>
        <source>from</source>
        <translation>z gier</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>Wszystkie tryby</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Trafność</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>Pudełka Fokusu gracza %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Najsłabsze</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Pudełka</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Jeszcze żadnych gier: rozegraj kilka rund i wróć tu, żeby zobaczyć swoje postępy.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (Pominięte zapisy: %1, uszkodzone lub bez wyniku.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (Pominięte zapisy: %1, uszkodzone lub bez wyniku.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>Gry: %1, od %2 do %3, zadane nazwy: %4.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>Gry: %1, od %2 do %3, zadane nazwy: %4.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> Pominięte zapisy: %1 (uszkodzone lub bez wyniku).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> Pominięte zapisy: %1 (uszkodzone lub bez wyniku).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Jeszcze żadnej ukończonej gry: %1, %2.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Wybierz tryb i poziom trudności, w których masz już rozegrane gry.</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>Gry: %1 – %2</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>Gry: %1 – %2</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Trend:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 na miesiąc)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>; nie pokazano nieukończonych: %1</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Strona basowa</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Pudełka Fokusu</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>Dziesięć najsłabszych nazw</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Wynik w każdej grze</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Chybienie albo odpowiedź wolniejsza niż %1 s odsyła nazwę do pudełka 1; szybka odpowiedź w terminie powtórki przesuwa ją wyżej. Liczą się odpowiedzi z Treningu i Fokusu.</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Najpierw najczęściej chybiane, potem najwolniejsze. Nazwy zadane co najmniej %1 razy w grach wybranych nad stroną basową.</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>date format of QDate</comment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <comment>date format of QDate</comment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format of QDate</comment>
        <translation>d MMM</translation>
    </message>
</context>
<context>
    <name>ProgressionDrill</name>
    <message>
        <source>Start, then play each change: bass, then chord.</source>
        <translation>Start, potem graj każdą zmianę: bas, potem akord.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Bas palcem 3, akord palcem 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>To było %1: zagraj %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Tonacja %1 skończona: %2 z %3 dobrze za pierwszym razem</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>Wszystkie dwanaście tonacji! Teraz %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tonacja %1 z %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Dobrze za pierwszym razem: %1 z %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Tonacja %1: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I w swojej kolumnie, IV kolumnę w lewo, V7 w prawo</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi 3 kolumny w prawo, ii 2, rząd molowy; V7 1 w prawo</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, równoległa molowa do %2: 3 kolumny w prawo</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Liczba wpisów: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest folder</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>potok lub gniazdo ma tę nazwę</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>dowiązanie ma tę nazwę</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>folder ma tę nazwę</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>coś, co nie jest zwykłym plikiem, ma tę nazwę</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać zapisu gry „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>Nie można utworzyć zapisu gry „%1”: numer hasła %2 jest poza zakresem</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć folderu „%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć zapisu gry „%1”: %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>Żaden zapis gry nie jest otwarty</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Tryb gry:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Liczba wpisów:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Ta gra nie została ukończona.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Wczytywanie zapisów: %v z %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>Nie udało się wysłać wyników (przekroczony czas). Sprawdź, czy masz aktywne połączenie z internetem.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>Nie udało się wysłać wyników (nie znaleziono strony). Sprawdź, czy masz aktywne połączenie z internetem.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Błąd wysyłania</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>Przekroczono czas wysyłania. Spróbuj ponownie później.<byte value="xd"/>
Przyczyną może być wolne połączenie z internetem.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Wysyłanie odrzucone. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>Twoje wyniki zostały wysłane!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>Wcześniej wysłane zapisy: %1 z %2.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> i jeszcze %1</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>Nie wysłano, większy niż 1 MB (prawdziwy zapis ma kilka KB): %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>Nie wysłano, to nie jest zwykły plik (np. dowiązanie): %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>Nie masz jeszcze wyników w trybie %1.</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>Nie udało się odczytać pliku wyników %1.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>Nie udało się wysłać żadnego z twoich zapisów (%1).</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>Wysłane zapisy: %1, w częściach: %2.</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Chybione</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Pytań</translation>
    </message>
</context>
</TS>
