<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Acerca de Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Sitio web de Quintara:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>No se pudo abrir ningún navegador web para esta dirección.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara: un juego para entrenar los 120 bajos del sistema Stradella.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Guardar los registros de puntuación en &lt;carpeta&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Usar el servidor de puntuaciones de &lt;url&gt;.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Prueba &apos;quintara --help&apos;.</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server necesita una dirección http:// o https://, no &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Muy difícil (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>Difícil (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>Inicial (72)</translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation>Fácil (48)</translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation>may</translation>
    </message>
    <message>
        <source>min</source>
        <translation>men</translation>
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
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Séptima</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuido</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrabajo</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Cada columna baja en diagonal hacia la derecha y reúne los acordes construidos sobre su nota de bajo: debajo del bajo %1 están %2, %3, %4 y %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>A lo largo de la fila de bajos, el círculo de quintas, un botón a la derecha es una quinta arriba (%1, %2); un botón a la izquierda, una cuarta arriba (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Dos botones a la derecha es un tono arriba (%1, %2): dos quintas arriba, menos una octava.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>Desde un contrabajo, el bajo de abajo a la izquierda está un semitono más arriba (%1, contrabajo %2 → bajo %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>Desde un bajo, el contrabajo de arriba a la izquierda está una tercera mayor más arriba (%1, bajo %2 → contrabajo %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>Los bajos Stradella</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>En el instrumento, la derecha de la imagen es arriba, hacia la barbilla, y la fila superior es la más cercana al fuelle.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>botón de referencia %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>botones marcados %1 y %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Cada paso funciona también al revés: el mismo intervalo hacia abajo.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>Las doce notas, numeradas desde %1</translation>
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
        <translation>Mapa de botones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <translation>sin sonido: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>no hay ningún soundfont General MIDI instalado</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>no se pudo configurar el sintetizador</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>no se pudo iniciar el sintetizador</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>falta el soundfont %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 no es un soundfont</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>no se pudo cargar el soundfont %1</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>el soundfont %1 no tiene acordeón</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>no hay dispositivo de audio</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>cada día</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>cada %1 días</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Aún no te ha salido ningún nombre: juega Entrenamiento o Enfoque, y cada nombre que te salga recibirá una caja.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Hoy no hay nada pendiente: una partida de Enfoque pregunta tus nombres más lentos.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>Pendientes hoy (%1): %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Caja %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 pend.</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>Cajas de Enfoque sin guardar: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>El Entrenamiento auditivo necesita sonido: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>Sonido no está activado</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>¡PREPÁRATE PARA EMPEZAR!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Ronda detenida...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Rondas restantes: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Rondas jugadas: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Pista (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (sin guardar: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Esta partida no se está guardando: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>¡Bienvenido a Quintara!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Fin de la partida: has jugado %1 rondas.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>¡YA!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>FALLADO - ¡Sin puntos por %1!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>PUNTUACIÓN TOTAL: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Entrenamiento</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Entrenamiento inverso</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Entrenamiento auditivo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation>Falta el archivo de ayuda: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>No se puede leer el archivo de ayuda: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>El índice de la ayuda no contiene ningún tema: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>El índice de la ayuda solo contiene títulos de sección: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Se buscó en:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>No hay ningún tema de ayuda en la posición %1 de la lista.</translation>
    </message>
</context>
<context>
    <name>InstrumentWindow</name>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>Answer on your accordion: connect its MIDI and play the bass side.</source>
        <translation>Responde en tu acordeón: conecta su MIDI y toca el lado de los bajos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Bajos en el canal</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Acordes en el canal</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>Notas hasta</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>tras la primera: un solo botón (las tres notas de un acorde llegan casi juntas)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Cada botón que tocas se ilumina aquí con el nombre que ha entendido el juego.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Conectado. Toca un bajo: se ilumina abajo. En Entrenamiento y Knockout tu instrumento responde igual que un clic.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 no está conectado. Se abrirá en cuanto aparezca.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>No se encuentra ninguna entrada MIDI. Conecta el cable MIDI o USB de tu instrumento; la lista se actualiza con lo que conectes.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Elige la entrada a la que está conectado tu instrumento.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>Eso era %1, no C. Toca el bajo C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Toca el bajo C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>Eso era %1, no C mayor. Toca el botón de C mayor.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Bajos encontrados en el canal %1. Ahora toca el botón de C mayor.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>en la propia octava del juego</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>una octava por encima de la del juego</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>una octava por debajo de la del juego</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>%1 octavas por encima de la del juego</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>%1 octavas por debajo de la del juego</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Aprendido: bajos en el canal %1, acordes en el canal %2. Tu bajo C es %3 (%4); vale cualquier octava.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>¿No sabes qué canales son? Pulsa Aprender y toca los dos botones que te pida.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>no es un botón de bajo</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>canal %1: %2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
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
        <translation>contrabajos</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>bajos</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>mayores</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>menores</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>séptimas</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>disminuidos</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, columna %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Aún no preguntado</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>Preguntado %1 vez, respondido %2 (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>Preguntado %1 veces, respondido %2 (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Clics en este botón: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Tiempo mediano de respuesta: %1 (de %2 respuesta)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Tiempo mediano de respuesta: %1 (de %2 respuestas)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Sin tiempo de respuesta (Knockout no lo guarda)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 está en %2 botones; preguntas y respuestas los cuentan juntos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Respondidas</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>sin preguntar</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sin tiempo</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrabajos</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bajos</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Mayores</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menores</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Séptimas</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Disminuidos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>sin salida de sonido</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>activa Sonido</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>sin dispositivo de audio</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>instrumento desconectado, usa el ratón</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progresiones</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progresión</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Botones marcados</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>Los bajos que, además de C, llevan una marca en tu instrumento</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Descripciones</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nombres de notas</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>El idioma de las ventanas y de la ayuda; al principio, el del sistema</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Cómo se llaman las notas y los botones; los registros guardan los nombres en inglés</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Vuelve a tocar el sonido de esta ronda; el reloj sigue corriendo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Tempo en pulsaciones por minuto (%1 a %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Récords locales</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Récords en línea</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Mapa de botones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
</context>
<context>
    <name>OnlineScores</name>
    <message>
        <source>No Internet Connection</source>
        <translation>Sin conexión a Internet</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Récords en línea</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>Tus récords</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>No se pudieron obtener los récords en línea.<byte value="xd"/>
¡Comprueba que tienes conexión a Internet!</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Modo de juego:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>Tus puntuaciones:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Total entradas:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Subir %1</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Cargando archivos...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Subiendo %1 de %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Iniciar: un compás de clics y luego toca a tiempo.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Escucha un compás de clics y luego toca.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Sin sonido aquí: la casilla dorada marca el tiempo.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Espera: el patrón empieza en el compás siguiente.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>%1 ms pronto: sin puntuación</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>%1 ms tarde: sin puntuación</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>El tiempo %1 es %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>A tiempo (%1 ms)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>%1 ms pronto: media puntuación</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>%1 ms tarde: media puntuación</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Detenido: no has tocado nada en %1 compases.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Dos compases limpios: tempo %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Nivel 2: cada 4 compases, un paso hacia los bemoles</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Nivel 3: cada 4 compases, un paso hacia los sostenidos</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Nivel %1 · compás %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · siguiente: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Bajo en 1, acorde en 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Bajo en 1, acorde en 2 y 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Tiempo 3: contrabajo %1 o la quinta %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>¡¡¡Perfecto!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>¡Extraordinario! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>¡Muy bien! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Bien - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>Aceptable - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Novato - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Mal - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>¡¡¡Perfecto!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>¡Extraordinario! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>¡Muy bien! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Bien - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>Aceptable - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Novato - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Mal - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Suerte - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 puntos por %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>FALLADO - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 segundos por %3</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation>2/4 pum-pa</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 vals</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>bajo alterno</translation>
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
        <translation>No se escribió el registro de práctica: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>escritura incompleta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Patrones</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progresiones</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Patrón o progresión</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalidad</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Tocados</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>A tiempo</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Tiempos (Patrones) o botones (Progresiones) pedidos</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Patrones: el botón correcto a menos de 120 ms del tiempo. Progresiones: correcto a la primera.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Patrones: el botón correcto a menos de 50 ms del tiempo</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Patrones: adelantado (−) o retrasado (+) de media. Progresiones: tiempo de un botón al siguiente.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>Cuánto varían los tiempos (desviación típica): cuanto menor, más regular</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>No se puede leer el registro de práctica: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Aún no hay práctica: elige Patrones o Progresiones en la lista Modo de juego de la ventana principal.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 sesión de práctica.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>%1 sesiones de práctica.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>La práctica no entra en ninguna clasificación y nunca se sube.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>1 línea del registro omitida.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>%1 líneas del registro omitidas.</translation>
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
        <translation>Práctica: Patrones y Progresiones</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>rondas</translation>
    </message>
    <message>
        <source>points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Aún no hay ningún nombre preguntado %1 veces.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Patrones y Progresiones: aciertos y ritmo por patrón y tonalidad</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>Todos los modos</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rapidez</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>Las cajas de Enfoque de %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Más flojos</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Aún no hay partidas: juega unas rondas y vuelve para ver tu progreso.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (%1 registro omitido: dañado o sin puntuación.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (%1 registros omitidos: dañados o sin puntuación.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>%1 partida del %2 al %3, %4 nombres preguntados.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>%1 partidas del %2 al %3, %4 nombres preguntados.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> %1 registro omitido (dañado o sin puntuación).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> %1 registros omitidos (dañados o sin puntuación).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Aún no hay ninguna partida terminada de %1 en %2.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Elige un modo y una dificultad que hayas jugado.</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>%1 partida de %2</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>%1 partidas de %2</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Tendencia:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 al mes)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>; %1 sin terminar no mostradas</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Cajas de Enfoque</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>Los diez nombres más flojos</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Puntuación por partida</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Un fallo o una respuesta de más de %1 s devuelve el nombre a la caja 1; una respuesta rápida cuando está pendiente lo sube una caja. Cuentan las respuestas de Entrenamiento y Enfoque.</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Primero los más fallados, luego los más lentos. Nombres preguntados %1 veces o más en las partidas elegidas encima del teclado.</translation>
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
        <translation>Iniciar y toca cada cambio: bajo y luego acorde.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Bajo con el dedo 3, acorde con el dedo 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>Eso era %1: toca %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Tonalidad de %1 terminada: %2 de %3 a la primera</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>¡Las doce tonalidades! Ahora %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tonalidad %1 de %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Correctos a la primera: %1 de %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Tonalidad de %1: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I en su columna, IV una columna a la izquierda, V7 una a la derecha</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi tres columnas a la derecha y ii dos, en la fila de menores; V7 una a la derecha</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, relativa menor de %2: 3 columnas a la derecha, fila de menores</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Total entradas: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>una tubería o un socket tiene ese nombre</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>un enlace tiene ese nombre</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>algo que no es un archivo normal tiene ese nombre</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>No se puede escribir en el registro «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>No se puede crear el registro «%1»: la frase clave número %2 está fuera de rango</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>No se puede crear el registro «%1»: %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>No hay ningún registro abierto</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Modo de juego:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Total entradas:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Esta partida no se terminó.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Leyendo registros: %v de %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>No se pudieron subir las puntuaciones (tiempo agotado); comprueba que tienes una conexión a Internet activa.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>No se pudieron subir las puntuaciones (página no encontrada); comprueba que tienes una conexión a Internet activa.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Sin récords</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>La subida ha tardado demasiado. Inténtalo de nuevo más tarde.<byte value="xd"/>
Puede deberse a una conexión a Internet lenta.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Subida rechazada. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Subida completada</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>¡Tus puntuaciones se han subido correctamente!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>%1 de tus %2 registros ya se habían subido antes.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>No enviado, mayor de 1 MB (un registro real ocupa unos pocos KB): %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>No enviado, no es un archivo normal (por ejemplo, un enlace): %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>No tienes ningún récord de %1.</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>No se pudo leer el archivo de puntuaciones %1.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>No se pudo enviar ninguno de tus %1 registros.</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>%1 registros enviados en %2 partes.</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Fallados</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Veces</translation>
    </message>
</context>
</TS>
