<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Informazioni su Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Sito web di Quintara:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>Non è stato possibile aprire un browser per questo indirizzo.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara: un gioco di esercizio per la tastiera dei bassi Stradella a 120 bottoni.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Salva le registrazioni dei punteggi in &lt;cartella&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Usa il server dei punteggi all&apos;indirizzo &lt;url&gt;.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Prova con &apos;quintara --help&apos;.</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server richiede un indirizzo http:// o https://, non &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Difficilissimo (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>Difficile (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>Principiante (72)</translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation>Facile (48)</translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation>magg</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7ª</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maggiori</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minori</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Settime</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuiti</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrabbassi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Ogni colonna scende verso destra e contiene gli accordi costruiti sul suo basso: sotto il basso %1 stanno %2, %3, %4 e %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>Lungo la fila dei bassi, il circolo delle quinte, un bottone a destra è una quinta sopra (%1, %2); un bottone a sinistra è una quarta sopra (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Due bottoni a destra sono un tono sopra (%1, %2): due quinte sopra, meno un&apos;ottava.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>Da un contrabbasso, il basso in basso a sinistra è un semitono sopra (%1, contrabbasso %2 → basso %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>Da un basso, il contrabbasso in alto a sinistra è una terza maggiore sopra (%1, basso %2 → contrabbasso %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>La tastiera dei bassi Stradella</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>Sullo strumento la destra dell&apos;immagine è verso l&apos;alto, verso il mento, e la fila in alto è quella più vicina al mantice.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>bottone di riferimento %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>bottoni segnati %1 e %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Ogni passo vale anche all&apos;indietro: lo stesso intervallo verso il basso.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>Le dodici note, numerate a partire da %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
</context>
<context>
    <name>ButtonChartWindow</name>
    <message>
        <source>Button Chart</source>
        <translation>Schema dei bottoni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>Solo %1</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>niente suono: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>nessun soundfont General MIDI installato</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>impossibile configurare il sintetizzatore</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>impossibile avviare il sintetizzatore</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>manca il soundfont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 non è un soundfont</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>impossibile caricare il soundfont %1</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>il soundfont %1 non ha una fisarmonica</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>nessun dispositivo audio</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>ogni %1 giorni</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Nessun nome incontrato finora: gioca ad Allenamento o a Focus, e ogni nome che incontri riceve una scatola.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Niente in scadenza oggi: una partita di Focus chiede i tuoi nomi più lenti.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>In scadenza oggi (%1): %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Scatola %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 in scad.</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>Scatole del Focus non salvate: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>L&apos;Allenamento uditivo richiede il suono: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>il suono è spento</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>PREPARATI A PARTIRE!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Turno interrotto...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Turni rimanenti: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Turni giocati: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Indizio (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indizio</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (non salvata: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Questa partita non viene salvata: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>Benvenuto in Quintara!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Partita finita, hai giocato %1 turni.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>VIA!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>MANCATO - Nessun punto per %1!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>PUNTEGGIO TOTALE: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Allenamento</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Allenamento inverso</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Allenamento uditivo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation>File della guida mancante: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>Impossibile leggere il file della guida: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>L&apos;indice della guida non elenca argomenti: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>L&apos;indice della guida elenca solo titoli: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Cercato in:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>Nessun argomento della guida alla posizione %1 dell&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>InstrumentWindow</name>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Answer on your accordion: connect its MIDI and play the bass side.</source>
        <translation>Rispondi sulla tua fisarmonica: collega il suo MIDI e suona la parte dei bassi.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Bassi sul canale</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Accordi sul canale</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>Note entro</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>dalla prima = un solo bottone (le tre note di un accordo arrivano insieme)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Ogni bottone che suoni si illumina qui con il nome che il gioco ha capito.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (non collegato)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Collegato. Suona un bottone dei bassi: si illumina qui sotto. In Allenamento e Knockout lo strumento risponde come un clic.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 non è collegato. Si apre appena compare.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>Nessun ingresso MIDI trovato. Collega il cavo MIDI o USB dello strumento; l&apos;elenco segue ciò che viene collegato.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Scegli l&apos;ingresso a cui è collegato il tuo strumento.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>Quello era %1, non un C. Premi il basso C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Premi il basso C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>Quello era %1, non C maggiore. Premi il bottone di C maggiore.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Bassi trovati sul canale %1. Ora premi il bottone di C maggiore.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>nell&apos;ottava del gioco</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>un&apos;ottava sopra quella del gioco</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>un&apos;ottava sotto quella del gioco</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>%1 ottave sopra quella del gioco</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>%1 ottave sotto quella del gioco</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Rilevato: bassi sul canale %1, accordi sul canale %2. Il tuo basso C è %3 (%4); va bene qualsiasi ottava.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>Non sai quali sono i canali? Premi Rileva, poi suona i due bottoni che ti chiede.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>non è un bottone dei bassi</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>canale %1: %2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Bottoni</translation>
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
        <translation>fila dei contrabbassi</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>fila dei bassi</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>fila dei maggiori</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>fila dei minori</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>fila delle settime</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>fila dei diminuiti</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>almeno %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonna %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Non ancora chiesto</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>Chiesto %1 volta, trovato %2 (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>Chiesto %1 volte, trovato %2 (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Clic su questo bottone: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Risposta mediana: %1 (su %2 risposta)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Risposta mediana: %1 (su %2 risposte)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Nessun tempo di risposta (il Knockout non lo registra)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 sta su %2 bottoni; chiesto e trovato li contano insieme&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Quota trovata</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>mai chiesto</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>senza dati</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Controbassi</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maggiori</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Minori</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Settime</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuiti</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>nessuna uscita audio</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>spunta Suono</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>nessun dispositivo audio</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>strumento scollegato, usa il mouse</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progressioni</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modalità di gioco</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progressione</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Bottoni segnati</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>I bottoni della fila dei bassi, oltre al C, che sul tuo strumento portano un segno</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nomi delle note</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>La lingua delle finestre e della guida; all&apos;inizio quella del sistema</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Come vengono chiamati note e bottoni; le registrazioni conservano i nomi inglesi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Fa risentire il suono di questo turno; l&apos;orologio continua a correre</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Velocità in battiti al minuto (da %1 a %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Punteggi locali</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Punteggi online</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Schema dei bottoni</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
</context>
<context>
    <name>OnlineScores</name>
    <message>
        <source>No Internet Connection</source>
        <translation>Nessuna connessione a Internet</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Migliori punteggi online</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>I tuoi punteggi</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>Impossibile scaricare i migliori punteggi online.<byte value="xd"/>
Controlla di essere connesso a Internet!</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Modalità di gioco:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>I tuoi punteggi:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Voci totali:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Carica punteggi: %1</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Caricamento file...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Invio %1 di %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Avvia: una battuta di clic, poi suona a tempo.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Ascolta una battuta di clic, poi suona.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Niente suono qui: la casella dorata segna il tempo.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Aspetta l&apos;attacco: lo schema comincia alla battuta successiva.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>%1 ms in anticipo: nessun punto</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>%1 ms in ritardo: nessun punto</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>Il tempo %1 è %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>A tempo (%1 ms)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>%1 ms in anticipo: metà punteggio</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>%1 ms in ritardo: metà punteggio</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Fermato: niente suonato per %1 battute.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Due battute pulite: velocità %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Livello 2: la fondamentale si sposta ogni quattro battute, verso i bemolli</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Livello 3: la fondamentale si sposta ogni quattro battute, verso i diesis</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Livello %1 · battuta %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · prossimo: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Basso sull&apos;1, accordo sul 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Basso sull&apos;1, accordo sul 2 e sul 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Terzo tempo: contrabbasso %1 o la quinta %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>Perfetto!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>Straordinario! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>Molto bene! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Bene - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>Discreto - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Novellino - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Male - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>Perfetto!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>Straordinario! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>Molto bene! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Bene - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>Discreto - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Novellino - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Male - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Fortunato - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 punti per %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>MANCATO - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 secondi per %3</translation>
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
        <translation>3/4 valzer</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>basso alternato</translation>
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
        <translation>Registro degli esercizi non scritto: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>scrittura incompleta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progressioni</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Esercizio</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Schema o progressione</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Suonati</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>A tempo</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Tempo medio</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersione</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Tempi (Schemi) o bottoni (Progressioni) richiesti</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Schemi: il bottone giusto entro 120 ms dal tempo. Progressioni: giusto al primo colpo.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Schemi: il bottone giusto entro 50 ms dal tempo</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Schemi: in anticipo (−) o in ritardo (+) in media. Progressioni: tempo da un bottone al successivo.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>Quanto variano i tempi (deviazione standard): più è piccola, più sei regolare</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Il registro degli esercizi non si può leggere: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Nessun esercizio finora: scegli Schemi o Progressioni nell&apos;elenco Modalità di gioco della finestra principale.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 sessione di esercizio.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>%1 sessioni di esercizio.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>Gli esercizi non entrano in classifica e non vengono mai inviati.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>1 riga del registro tralasciata.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>%1 righe del registro tralasciate.</translation>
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
        <translation>Esercizi: Schemi e Progressioni</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>turni</translation>
    </message>
    <message>
        <source>points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Nessun nome ancora chiesto %1 volte.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Esercizi</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Schemi e Progressioni: precisione e tempi per schema e per tonalità</translation>
    </message>
    <message>
        <source>from</source>
        <translation>da</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>Tutte le modalità</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>Le scatole del Focus di %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Più deboli</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Scatole</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendenza</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Ancora nessuna partita: gioca qualche turno, poi torna a vedere i tuoi progressi.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (%1 registrazione tralasciata: danneggiata o senza punteggio.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (%1 registrazioni tralasciate: danneggiate o senza punteggio.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>%1 partita dal %2 al %3, %4 nomi chiesti.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>%1 partite dal %2 al %3, %4 nomi chiesti.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> %1 registrazione tralasciata (danneggiata o senza punteggio).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> %1 registrazioni tralasciate (danneggiate o senza punteggio).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Ancora nessuna partita di %1 finita a %2.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Scegli una modalità e una difficoltà a cui hai giocato.</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>%1 partita di %2</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>%1 partite di %2</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Tendenza:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 al mese)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>; %1 non finite non mostrate</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Scatole del Focus</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>Dieci nomi più deboli</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Punteggio per partita</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Un errore o una risposta più lenta di %1 s rimanda un nome nella scatola 1; una risposta rapida quando è in scadenza lo fa salire. Contano le risposte di Allenamento e Focus.</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Prima i più mancati, poi i più lenti. Nomi chiesti almeno %1 volte nelle partite scelte sopra la tastiera.</translation>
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
        <translation>Avvia, poi suona ogni cambio: basso, poi accordo.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Basso con il dito 3, accordo con il dito 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>Quello era %1: suona %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Tonalità di %1 finita: %2 su %3 giusti al primo colpo</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>Tutte e dodici le tonalità! Ora %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tonalità %1 di %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Giusti al primo colpo: %1 su %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Tonalità di %1: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I nella sua colonna, IV una colonna a sinistra, V7 una a destra</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi tre colonne a destra e ii due, sulla fila dei minori; V7 una a destra</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, relativa minore di %2: 3 colonne a destra, fila dei minori</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Voci totali: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>Non è una cartella</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>una pipe o un socket ha quel nome</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>un collegamento ha quel nome</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>una cartella ha quel nome</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>qualcosa che non è un file normale ha quel nome</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere la registrazione «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>Impossibile creare la registrazione «%1»: la frase chiave numero %2 è fuori intervallo</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la registrazione «%1»: %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>Nessuna registrazione aperta</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Modalità di gioco:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Voci totali:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Partita non finita.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Lettura delle registrazioni: %v di %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>Impossibile caricare i punteggi (tempo scaduto): controlla di avere una connessione a Internet attiva.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>Impossibile caricare i punteggi (pagina non trovata): controlla di avere una connessione a Internet attiva.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Nessun punteggio</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>Tempo scaduto per il caricamento. Riprova più tardi.<byte value="xd"/>
Può dipendere da una connessione a Internet lenta.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Caricamento rifiutato. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>I tuoi punteggi sono stati caricati!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>%1 delle tue %2 registrazioni erano già state caricate in precedenza.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e altre %1</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>Non inviata, più grande di 1 MB (una vera registrazione pesa pochi KB): %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>Non inviata, non è un file normale (per esempio un collegamento): %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>Non hai punteggi di %1.</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>Impossibile leggere il file di punteggio %1.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>Nessuna delle tue %1 registrazioni è stata inviata.</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>%1 registrazioni inviate in %2 parti.</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Mancati</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Chiesti</translation>
    </message>
</context>
</TS>
