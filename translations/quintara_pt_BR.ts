<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Sobre o Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Site do Quintara:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>Não foi possível abrir um navegador para este endereço.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara: um jogo para treinar os 120 baixos do sistema Stradella.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Guardar os registros de pontuação em &lt;pasta&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Usar o servidor de pontuações em &lt;url&gt;.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>url</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Tente &apos;quintara --help&apos;.</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server precisa de um endereço http:// ou https://, não &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Muito difícil (120)</translation>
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
        <translation>mai</translation>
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
        <translation>Maior</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Sétima</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminuto</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrabaixo</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Cada coluna desce inclinada para a direita e reúne os acordes formados sobre a sua nota de baixo: abaixo do baixo %1 ficam %2, %3, %4 e %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>Ao longo da fileira dos baixos, o círculo das quintas, um botão à direita é uma quinta acima (%1, %2); um botão à esquerda, uma quarta acima (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Dois botões à direita é um tom acima (%1, %2): duas quintas acima, menos uma oitava.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>De um contrabaixo, o baixo abaixo e à esquerda fica um semitom acima (%1, contrabaixo %2 → baixo %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>De um baixo, o contrabaixo acima e à esquerda fica uma terça maior acima (%1, baixo %2 → contrabaixo %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>Os baixos Stradella</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>No instrumento, a direita da imagem é para cima, em direção ao queixo, e a fileira de cima é a mais próxima do fole.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>botão de referência %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>botões marcados %1 e %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Cada passo também vale ao contrário: o mesmo intervalo para baixo.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>As doze notas, numeradas a partir de %1</translation>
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
        <translation>Mapa dos botões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Só %1</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>sem som: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>nenhum soundfont General MIDI está instalado</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>não foi possível configurar o sintetizador</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>não foi possível iniciar o sintetizador</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>o soundfont %1 está faltando</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 não é um soundfont</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>não foi possível carregar o soundfont %1</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>o soundfont %1 não tem acordeom</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>nenhum dispositivo de áudio</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>todo dia</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>cada %1 dias</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Nenhum nome encontrado ainda: jogue Treino ou Foco, e cada nome que você encontrar ganha uma caixa.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Nada pendente hoje: uma partida de Foco pergunta os seus nomes mais lentos.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>Pendentes hoje (%1): %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Caixa %1</translation>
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
        <translation>Caixas do Foco não salvas: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>O Treino auditivo precisa de som: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>Som não está marcado</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>PREPARE-SE PARA COMEÇAR!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Rodada interrompida...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Rodadas restantes: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Rodadas jogadas: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Dica (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (não salva: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Esta partida não está sendo salva: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>Bem-vindo ao Quintara!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Fim de jogo, você jogou %1 rodadas.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>JÁ!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>PERDEU - Nenhum ponto por %1!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>PONTUAÇÃO TOTAL: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Treino</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Knockout</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Treino inverso</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Treino auditivo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation>Arquivo de ajuda não encontrado: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>Não foi possível ler o arquivo de ajuda: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>O índice da ajuda não lista nenhum tópico: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>O índice da ajuda só lista títulos de seção: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Procurado em:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>Nenhum tópico de ajuda na posição %1 da lista.</translation>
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
        <translation>Responda no seu acordeom: conecte o MIDI dele e toque no lado dos baixos.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Baixos no canal</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Acordes no canal</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>Notas até</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>após a primeira: um só botão (as três notas de um acorde chegam juntas)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Aprender</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Cada botão que você toca acende aqui com o nome que o jogo entendeu.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (desconectado)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Conectado. Toque um botão de baixo: ele acende abaixo. No Treino e no Knockout o instrumento responde como um clique.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 não está conectado. Ele abre assim que aparecer.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>Nenhuma entrada MIDI encontrada. Conecte o cabo MIDI ou USB do seu instrumento; a lista acompanha o que está conectado.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Escolha a entrada em que o seu instrumento está conectado.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>Isso foi %1, não C. Aperte o botão de baixo C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Aperte o botão de baixo C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>Isso foi %1, não C maior. Aperte o botão de C maior.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Baixos encontrados no canal %1. Agora aperte o botão de C maior.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>na própria oitava do jogo</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>uma oitava acima da do jogo</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>uma oitava abaixo da do jogo</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>%1 oitavas acima da do jogo</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>%1 oitavas abaixo da do jogo</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Aprendido: baixos no canal %1, acordes no canal %2. O seu baixo C é %3 (%4); qualquer oitava responde.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>Não sabe quais são os canais? Clique em Aprender e toque os dois botões que ele pedir.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>não é um botão de baixo</translation>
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
        <translation>Botões</translation>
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
        <translation>contrabaixos</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>baixos</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>maiores</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>menores</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>sétimas</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>diminutos</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>pelo menos %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, coluna %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Ainda não perguntado</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>Perguntado %1 vez, respondido %2 (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>Perguntado %1 vezes, respondido %2 (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Cliques neste botão: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Tempo mediano de resposta: %1 (em %2 resposta)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Tempo mediano de resposta: %1 (em %2 respostas)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Sem tempo de resposta (o Knockout não guarda)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 está em %2 botões; perguntas e respostas contam todos juntos&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Respondidos</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>não perguntado</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>sem tempo</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Contrabaixos</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Baixos</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Maiores</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Menores</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Sétimas</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Diminutos</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>sem saída de som</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>marque Som</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>sem dispositivo de áudio</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>instrumento desconectado, use o mouse</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progressões</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Modo de jogo</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Progressão</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Botões marcados</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>Os botões de baixo, além do C, que têm marca no seu instrumento</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Balões de ajuda</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Nomes das notas</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>O idioma das janelas e da ajuda; no início, o do sistema</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Como as notas e os botões são chamados; os registros guardam os nomes em inglês</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Toca de novo o som desta rodada; o relógio continua correndo</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Andamento em batidas por minuto (%1 a %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Recordes locais</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Recordes online</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Mapa dos botões</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Sem conexão com a Internet</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Recordes online</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>Seus recordes</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>Não foi possível obter os recordes online.<byte value="xd"/>
Verifique se você está conectado à Internet!</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Modo de jogo:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>Suas pontuações:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Enviar pontuações de %1</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Carregando arquivos...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Enviando %1 de %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Iniciar: um compasso de cliques e toque no tempo.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Ouça um compasso de cliques, depois toque.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Sem som aqui: a caixa dourada mostra o tempo.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Espere: o padrão começa no próximo compasso.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>%1 ms adiantado: sem pontos</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>%1 ms atrasado: sem pontos</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>O tempo %1 é %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>No tempo (%1 ms)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>%1 ms adiantado: meia pontuação</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>%1 ms atrasado: meia pontuação</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Parado: nada tocado em %1 compassos.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Dois compassos limpos: andamento %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Nível 2: cada 4 compassos, um passo rumo aos bemóis</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Nível 3: cada 4 compassos, um passo rumo aos sustenidos</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Pontos: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Nível %1 · compasso %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · próximo: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Baixo no 1, acorde no 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Baixo no 1, acorde no 2 e no 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Tempo 3: contrabaixo %1 ou a quinta %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>Perfeito!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>Extraordinário! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>Muito bom! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Bom - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>Razoável - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Novato - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Ruim - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>Perfeito!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>Extraordinário! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>Muito bom! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Bom - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>Razoável - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Novato - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Ruim - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Sorte - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 pontos por %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>PERDEU - +</translation>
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
        <translation>2/4 tum-pá</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 valsa</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>baixo alternado</translation>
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
        <translation>Registro de prática não gravado: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>gravação incompleta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Progressões</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Padrão ou progressão</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Tocados</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>No tempo</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Tempo médio</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersão</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Tempos (Padrões) ou botões (Progressões) pedidos</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Padrões: o botão certo a menos de 120 ms do tempo. Progressões: certo de primeira.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Padrões: o botão certo a menos de 50 ms do tempo</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Padrões: adiantado (−) ou atrasado (+) em média. Progressões: tempo de um botão ao seguinte.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>O quanto os tempos variam (desvio padrão): quanto menor, mais regular</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>O registro de prática não pode ser lido: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Nenhuma prática ainda: escolha Padrões ou Progressões na lista Modo de jogo da janela principal.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 sessão de prática.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>%1 sessões de prática.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>A prática não entra em classificação e nunca é enviada.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>1 linha do registro deixada de fora.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>%1 linhas do registro deixadas de fora.</translation>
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
        <translation>Prática: Padrões e Progressões</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>rodadas</translation>
    </message>
    <message>
        <source>points</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Nenhum nome foi perguntado %1 vezes ainda.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Prática</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Padrões e Progressões: acertos e ritmo por padrão e tom</translation>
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
        <translation>Todos os modos</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Rapidez</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>As caixas do Foco de %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Mais fracos</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Caixas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendência</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Nenhuma partida ainda: jogue algumas rodadas e volte para ver o seu progresso.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (%1 registro deixado de fora: danificado ou sem pontuação.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (%1 registros deixados de fora: danificados ou sem pontuação.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>%1 partida de %2 a %3, %4 nomes perguntados.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>%1 partidas de %2 a %3, %4 nomes perguntados.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> %1 registro deixado de fora (danificado ou sem pontuação).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> %1 registros deixados de fora (danificados ou sem pontuação).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Nenhuma partida concluída de %1 em %2 ainda.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Escolha um modo e uma dificuldade que você já jogou.</translation>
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
        <translation>Tendência:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 por mês)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>; %1 não concluídas não mostradas</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Caixas do Foco</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>Os dez nomes mais fracos</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Pontuação por partida</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Um erro ou uma resposta mais lenta que %1 s manda o nome para a caixa 1; uma resposta rápida quando ele está pendente o sobe uma caixa. Contam as respostas do Treino e do Foco.</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Os mais errados primeiro, depois os mais lentos. Nomes perguntados %1 vezes ou mais nas partidas escolhidas acima do teclado.</translation>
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
        <translation>Iniciar e toque cada mudança: baixo, depois acorde.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Baixo com o dedo 3, acorde com o dedo 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>Isso foi %1: toque %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Tom de %1 concluído: %2 de %3 de primeira</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>Todos os doze tons! Agora %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Tom %1 de %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Certos de primeira: %1 de %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Tom de %1: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I na sua coluna, IV uma coluna à esquerda, V7 uma à direita</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi três colunas à direita e ii duas, na fileira dos menores; V7 uma à direita</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, relativo menor de %2: 3 colunas à direita, fileira dos menores</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Total registros: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>Não é uma pasta</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>um pipe ou socket tem esse nome</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>um link tem esse nome</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>algo que não é um arquivo comum tem esse nome</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar no registro “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>Não é possível criar o registro “%1”: a frase-chave número %2 está fora do intervalo</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Não é possível criar a pasta “%1”: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o registro “%1”: %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>Nenhum registro está aberto</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Modo de jogo:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Esta partida não foi concluída.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Lendo registros: %v de %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>Não foi possível enviar as pontuações (tempo esgotado). Verifique se você tem uma conexão ativa com a Internet.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>Não foi possível enviar as pontuações (página não encontrada). Verifique se você tem uma conexão ativa com a Internet.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Nenhum recorde</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>O envio demorou demais. Tente de novo mais tarde.<byte value="xd"/>
Isso pode ser causado por uma conexão lenta com a Internet.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Envio recusado. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>As suas pontuações foram enviadas com sucesso!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>%1 dos seus %2 registros já tinham sido enviados antes.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> e mais %1</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>Não enviado, maior que 1 MB (um registro de verdade tem poucos KB): %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>Não enviado, não é um arquivo comum (um link, por exemplo): %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>Você não tem nenhum recorde de %1.</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>Não foi possível ler o arquivo de pontuação %1.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>Nenhum dos seus %1 registros pôde ser enviado.</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>%1 registros enviados em %2 partes.</translation>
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
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Vezes</translation>
    </message>
</context>
</TS>
