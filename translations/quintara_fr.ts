<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>À propos de Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Site web de Quintara&#xa0;:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>Impossible d&apos;ouvrir un navigateur web pour cette adresse.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#xa0;: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara&#xa0;: un jeu d&apos;entraînement pour le clavier de basses Stradella à 120 boutons.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Conserver les enregistrements de scores dans &lt;dossier&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Utiliser le serveur de scores à l&apos;adresse &lt;url&gt;.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Essayez «&#xa0;quintara --help&#xa0;».</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server attend une adresse http:// ou https://, pas «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Très difficile (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>Difficile (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>Débutant (72)</translation>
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
        <translation>maj</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>7e</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeurs</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineurs</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminués</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrebasses</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basses</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Chaque colonne descend vers la droite et contient les accords construits sur sa basse&#xa0;: sous la basse %1 se trouvent %2, %3, %4 et %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>Le long de la rangée des basses, le cycle des quintes, un bouton à droite monte d&apos;une quinte (%1, %2)&#xa0;; un bouton à gauche monte d&apos;une quarte (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Deux boutons à droite, c&apos;est un ton plus haut (%1, %2)&#xa0;: deux quintes plus haut, moins une octave.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>Depuis une contrebasse, la basse en bas à gauche est un demi-ton plus haut (%1, contrebasse %2 → basse %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>Depuis une basse, la contrebasse en haut à gauche est une tierce majeure plus haut (%1, basse %2 → contrebasse %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>Le clavier des basses Stradella</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>Sur l&apos;instrument, la droite de l&apos;image correspond au haut, vers le menton, et la rangée du haut est la plus proche du soufflet.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>bouton repère %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>boutons marqués %1 et %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Chaque pas vaut aussi en sens inverse&#xa0;: le même intervalle vers le bas.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>Les douze notes, numérotées à partir de %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>ButtonChartWindow</name>
    <message>
        <source>Button Chart</source>
        <translation>Schéma des boutons</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>%1 seulement</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>pas de son&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>aucune soundfont General MIDI n’est installée</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>le synthétiseur n’a pas pu être configuré</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>le synthétiseur n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>la soundfont %1 est absente</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 n’est pas une soundfont</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>la soundfont %1 n’a pas pu être chargée</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>la soundfont %1 n’a pas d’accordéon</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>aucun périphérique audio</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>chaque jour</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>tous les %1 jours</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Aucun nom rencontré pour l&apos;instant&#xa0;: jouez en Entraînement ou en Focus, et chaque nom rencontré reçoit une boîte.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Rien à revoir aujourd&apos;hui&#xa0;: une partie de Focus demande vos noms les plus lents.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>À revoir aujourd&apos;hui (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Boîte %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 à revoir</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>Boîtes Focus non conservées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>L&apos;Entraînement auditif a besoin du son&#xa0;: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>le son est coupé</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>PRÉPAREZ-VOUS&#xa0;!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Manche arrêtée...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Manches restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Manches jouées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Indice (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (non enregistrée&#xa0;: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Cette partie n&apos;est pas enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>Bienvenue dans Quintara&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Partie terminée, vous avez joué %1 manches.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>PARTEZ&#xa0;!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>MANQUÉ - Aucun point pour %1&#xa0;!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>SCORE TOTAL&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Entraînement inversé</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Entraînement auditif</translation>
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
        <translation>Fichier d&apos;aide manquant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>Impossible de lire le fichier d&apos;aide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>L&apos;index de l&apos;aide ne liste aucune rubrique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>L&apos;index de l&apos;aide ne liste que des titres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Cherché dans&#xa0;:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>Aucune rubrique d&apos;aide à la position %1 de la liste.</translation>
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
        <translation>Répondez sur votre accordéon&#xa0;: branchez son MIDI et jouez côté basses.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Basses sur le canal</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Accords sur le canal</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>Notes dans les</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>après la 1re = un seul bouton (les trois notes d&apos;un accord arrivent ensemble)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Chaque bouton joué s&apos;allume ici avec le nom que le jeu a compris.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (débranché)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Connecté. Jouez un bouton de basse&#xa0;: il s&apos;allume ci-dessous. En Entraînement et en Knockout, votre instrument répond comme le ferait un clic.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 n&apos;est pas branché. Il s&apos;ouvrira dès qu&apos;il apparaîtra.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>Aucune entrée MIDI trouvée. Branchez le câble MIDI ou USB de votre instrument&#xa0;; la liste suit ce qui est branché.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Choisissez l&apos;entrée à laquelle votre instrument est branché.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>C&apos;était %1, pas un C. Appuyez sur la basse C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Appuyez sur la basse C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>C&apos;était %1, pas C majeur. Appuyez sur le bouton de C majeur.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Basses trouvées sur le canal %1. Appuyez maintenant sur le bouton de C majeur.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>dans l&apos;octave du jeu</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>une octave au-dessus de celle du jeu</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>une octave au-dessous de celle du jeu</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>%1 octaves au-dessus de celle du jeu</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>%1 octaves au-dessous de celle du jeu</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Appris&#xa0;: basses sur le canal %1, accords sur le canal %2. Votre basse C est %3 (%4)&#xa0;; toute octave convient.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>Pas sûr des canaux&#xa0;? Appuyez sur Apprendre, puis jouez les deux boutons demandés.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>pas un bouton de basse</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>canal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
</context>
<context>
    <name>KeyboardHeatMap</name>
    <message>
        <source>counterbass row</source>
        <translation>rangée des contrebasses</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>rangée des basses</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>rangée des majeurs</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>rangée des mineurs</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>rangée des septièmes</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>rangée des diminués</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, colonne %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Pas encore demandé</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>Demandé %1 fois, trouvé %2 (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>Demandé %1 fois, trouvé %2 (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Cliqué sur ce bouton&#xa0;: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Réponse médiane&#xa0;: %1 (sur %2 réponse)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Réponse médiane&#xa0;: %1 (sur %2 réponses)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Aucun temps de réponse (le Knockout n&apos;en garde pas)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 est sur %2 boutons&#xa0;; demandé et trouvé les comptent ensemble&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>non demandé</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sans temps</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrebasses</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Basses</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Majeurs</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Mineurs</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Septièmes</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminués</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>pas de sortie audio</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>cochez Son</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>aucun périphérique audio</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>instrument débranché, utilisez la souris</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Enchaînements</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Mode de jeu</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Enchaînement</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Boutons marqués</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>Les boutons de basse qui, en plus du C, portent une marque sur votre instrument</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Noms des notes</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>La langue des fenêtres et de l&apos;aide&#xa0;; au départ, celle du système</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Comment les notes et les boutons sont nommés&#xa0;; les enregistrements gardent les noms anglais</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Rejoue le son de cette manche&#xa0;; l&apos;horloge continue de tourner</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Tempo en battements par minute (de %1 à %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Scores locaux</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Scores en ligne</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Schéma des boutons</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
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
        <translation>Pas de connexion Internet</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Meilleurs scores en ligne</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>Vos scores</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>Impossible de récupérer les meilleurs scores en ligne.<byte value="xd"/>
Vérifiez que vous êtes connecté à Internet&#xa0;!</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Mode de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>Vos scores&#xa0;:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Entrées&#xa0;:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Envoyer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Chargement des fichiers...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Envoi %1 sur %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Lancez&#xa0;: une mesure de clics, puis jouez en mesure.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Écoutez une mesure de clics, puis jouez.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Pas de son ici&#xa0;: la case dorée marque le temps.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Attendez le décompte&#xa0;: le motif commence à la mesure suivante.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>%1 ms en avance&#xa0;: aucun point</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>%1 ms en retard&#xa0;: aucun point</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>Le temps %1 est %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>En place (%1 ms)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>%1 ms en avance&#xa0;: moitié des points</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>%1 ms en retard&#xa0;: moitié des points</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Arrêté&#xa0;: rien joué pendant %1 mesures.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Deux mesures propres&#xa0;: tempo %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Niveau 2&#xa0;: la fondamentale avance toutes les quatre mesures, vers les bémols</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Niveau 3&#xa0;: la fondamentale avance toutes les quatre mesures, vers les dièses</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Points&#xa0;: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Niveau %1 · mesure %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · suivant&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Basse sur 1, accord sur 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Basse sur 1, accord sur 2 et 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Temps 3&#xa0;: contrebasse %1 ou la quinte %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>Parfait&#xa0;!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>Extraordinaire&#xa0;! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>Très bien&#xa0;! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Bien - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>Correct - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Novice - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Mauvais - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>Parfait&#xa0;!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>Extraordinaire&#xa0;! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>Très bien&#xa0;! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Bien - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>Correct - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Novice - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Mauvais - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Coup de chance - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 points pour %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>MANQUÉ - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 secondes pour %3</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation>2/4 pompe</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 valse</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>basse alternée</translation>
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
        <translation>Journal d&apos;exercice non écrit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>impossible d&apos;écrire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>écriture incomplète</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Enchaînements</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Motif ou enchaînement</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joués</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>En place</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Temps (Motifs) ou boutons (Enchaînements) demandés</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Motifs&#xa0;: le bon bouton à moins de 120 ms du temps. Enchaînements&#xa0;: juste du premier coup.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Motifs&#xa0;: le bon bouton à moins de 50 ms du temps</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Motifs&#xa0;: en avance (−) ou en retard (+) en moyenne. Enchaînements&#xa0;: temps d&apos;un bouton au suivant.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>Combien les temps varient (écart type)&#xa0;: plus c&apos;est petit, plus c&apos;est régulier</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Le journal d&apos;exercice est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Pas encore d&apos;exercice&#xa0;: choisissez Motifs ou Enchaînements dans la liste Mode de jeu de la fenêtre principale.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 séance d&apos;exercice.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>%1 séances d&apos;exercice.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>Les exercices ne sont pas classés et ne sont jamais envoyés.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>1 ligne du journal ignorée.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>%1 lignes du journal ignorées.</translation>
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
        <translation>Exercices&#xa0;: Motifs et Enchaînements</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>manches</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Aucun nom encore demandé %1 fois.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Motifs et Enchaînements&#xa0;: précision et mise en place par motif et par tonalité</translation>
    </message>
    <message>
        <source>from</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>Tous les modes</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>Les boîtes Focus de %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Faibles</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Boîtes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Pas encore de partie&#xa0;: jouez quelques manches, puis revenez voir vos progrès.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (%1 enregistrement ignoré&#xa0;: endommagé, ou sans score.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (%1 enregistrements ignorés&#xa0;: endommagés, ou sans score.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>%1 partie du %2 au %3, %4 noms demandés.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>%1 parties du %2 au %3, %4 noms demandés.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> %1 enregistrement ignoré (endommagé, ou sans score).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> %1 enregistrements ignorés (endommagés, ou sans score).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Aucune partie terminée en %1, niveau %2, pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Choisissez un mode et une difficulté auxquels vous avez joué.</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>%1 partie en %2</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>%1 parties en %2</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Tendance&#xa0;:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 par mois)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>&#xa0;; %1 non terminées non affichées</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Boîtes Focus</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>Noms les plus faibles</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Score par partie</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Une erreur ou une réponse plus lente que %1 s renvoie un nom dans la boîte 1&#xa0;; une réponse rapide quand il est à revoir le fait monter. Les réponses d&apos;Entraînement et de Focus comptent.</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Les plus manqués d&apos;abord, puis les plus lents. Noms demandés au moins %1 fois dans les parties choisies au-dessus du clavier.</translation>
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
        <translation>Lancez, puis jouez chaque changement&#xa0;: la basse, puis l&apos;accord.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Basse avec le doigt 3, accord avec le doigt 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>C&apos;était %1&#xa0;: jouez %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Tonalité de %1 terminée&#xa0;: %2 sur %3 justes du premier coup</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>Les douze tonalités&#xa0;! Maintenant %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tonalité %1 sur %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Justes du premier coup&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Tonalité de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I dans sa colonne, IV une colonne à gauche, V7 une à droite</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi trois colonnes à droite et ii deux, sur la rangée des mineurs&#xa0;; V7 une à droite</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, relatif mineur de %2&#xa0;: 3 colonnes à droite, rangée des mineurs</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Entrées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>Pas un dossier</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>un tube ou une socket porte ce nom</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>un lien porte ce nom</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>quelque chose qui n’est pas un fichier ordinaire porte ce nom</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire dans l’enregistrement « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>Impossible de créer l’enregistrement « %1 » : la phrase secrète numéro %2 est hors limites</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>Impossible de créer l’enregistrement « %1 » : %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>Aucun enregistrement ouvert</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Mode de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Entrées&#xa0;:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Partie non terminée.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Lecture des enregistrements&#xa0;: %v sur %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>Impossible d&apos;envoyer les scores (délai dépassé)&#xa0;; vérifiez que votre connexion Internet est active.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>Impossible d&apos;envoyer les scores (page introuvable)&#xa0;; vérifiez que votre connexion Internet est active.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Aucun score</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>Délai d&apos;envoi dépassé. Réessayez plus tard.<byte value="xd"/>
Une connexion Internet lente peut en être la cause.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Envoi refusé. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>Vos scores ont bien été envoyés&#xa0;!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>%1 de vos %2 enregistrements avaient déjà été envoyés auparavant.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 autres</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>Non envoyé, plus de 1 Mo (un vrai enregistrement fait quelques Ko)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>Non envoyé, pas un fichier ordinaire (un lien, par exemple)&#xa0;: %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>Vous n&apos;avez aucun score en %1.</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>Impossible de lire le fichier de score %1.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>Aucun de vos %1 enregistrements n&apos;a pu être envoyé.</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>%1 enregistrements envoyés en %2 lots.</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manqués</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Posés</translation>
    </message>
</context>
</TS>
