<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>О программе Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Сайт Quintara:</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>Не удалось открыть браузер для этого адреса.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara: игра-тренажёр для 120-кнопочной басовой клавиатуры Страделла.</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>Хранить записи результатов в папке &lt;папка&gt;.</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>Использовать сервер результатов по адресу &lt;адрес&gt;.</translation>
    </message>
    <message>
        <source>url</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>Попробуйте «quintara --help».</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server ожидает адрес http:// или https://, а не «%1»</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>Самый сложный (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>Сложный (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>Начальный (72)</translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation>Лёгкий (48)</translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation>маж</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>септ</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>ум</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Мажорные</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минорные</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Септаккорды</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Уменьшённые</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Контрбасы</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Основные басы</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>Каждый столбец идёт наискось вниз и вправо и содержит аккорды от своей басовой ноты: за основным басом %1 лежат %2, %3, %4 и %5.</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>Вдоль ряда основных басов, по квинтовому кругу, кнопка правее — на квинту выше (%1, %2); кнопка левее — на кварту выше (%3, %4).</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>Две кнопки вправо — на целый тон выше (%1, %2): две квинты вверх без октавы.</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>От кнопки контрбаса кнопка основного баса ниже и левее — на полутон выше (%1, контрбас %2 → основной бас %3).</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>От кнопки основного баса кнопка контрбаса выше и левее — на большую терцию выше (%1, основной бас %2 → контрбас %3).</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>Басовая клавиатура Страделла</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>На инструменте правая сторона рисунка — это верх, к подбородку, а верхний ряд ближе всех к меху.</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>опорная кнопка %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>отмеченные кнопки %1 и %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>Каждый шаг работает и в обратную сторону: тот же интервал вниз.</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>Двенадцать нот, с номерами от %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
</context>
<context>
    <name>ButtonChartWindow</name>
    <message>
        <source>Button Chart</source>
        <translation>Схема кнопок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>Только %1</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>нет звука: %1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>не установлен звуковой банк General MIDI</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>не удалось настроить синтезатор</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>не удалось запустить синтезатор</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>нет звукового банка %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 — не звуковой банк</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>не удалось загрузить звуковой банк %1</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>в звуковом банке %1 нет аккордеона</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>нет звукового устройства</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>каждый день</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>раз в %1 дн.</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>Названий пока нет: сыграйте «Тренировку» или «Фокус», и каждое встреченное название попадёт в коробку.</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>Сегодня повторять нечего: игра «Фокус» спросит ваши самые медленные названия.</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>Пора повторить сегодня (%1): %2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Коробка %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>повторить: %1</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>Коробки «Фокуса» не сохранены: %1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>«Тренировке слуха» нужен звук: %1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>звук выключен</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>ПРИГОТОВЬТЕСЬ К СТАРТУ!</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>Раунд остановлен...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>Осталось раундов: %1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>Сыграно раундов: %1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>Подсказка (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> (не записывается: %1)</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>Эта игра не записывается: %1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>Добро пожаловать в Quintara!</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>Игра окончена, сыграно раундов: %1.</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>СТАРТ!</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>ПРОПУЩЕНО - Нет очков за %1!</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>ИТОГО ОЧКОВ: %1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>Тренировка</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>Нокаут</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>Обратная тренировка</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>Тренировка слуха</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation>Нет файла справки: %1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>Не удаётся прочитать файл справки: %1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>В оглавлении справки нет разделов: %1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>В оглавлении справки только заголовки: %1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>Искали здесь:</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>Нет раздела справки под номером %1.</translation>
    </message>
</context>
<context>
    <name>InstrumentWindow</name>
    <message>
        <source>Instrument</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Answer on your accordion: connect its MIDI and play the bass side.</source>
        <translation>Отвечайте на аккордеоне: подключите его MIDI и играйте на басах.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>Басовые кнопки на канале</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>Аккордовые кнопки на канале</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>В пределах</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>от первого звука — одна кнопка (три звука аккорда приходят почти вместе)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Определить</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>Каждая сыгранная кнопка загорается здесь с названием, которое поняла игра.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1 (не подключён)</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>Подключено. Сыграйте басовую кнопку: она загорится ниже. В «Тренировке» и «Нокауте» инструмент отвечает так же, как щелчок.</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 не подключён. Он откроется, как только появится.</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>MIDI-вход не найден. Подключите MIDI- или USB-кабель инструмента; список следит за подключением.</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>Выберите вход, к которому подключён ваш инструмент.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>Это был %1, а не C. Нажмите кнопку основного баса C.</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>Нажмите кнопку основного баса C.</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>Это был %1, а не до мажор. Нажмите кнопку мажорного аккорда C.</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>Басовые кнопки найдены на канале %1. Теперь нажмите кнопку мажорного аккорда C.</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>в октаве самой игры</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>на октаву выше, чем в игре</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>на октаву ниже, чем в игре</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>на %1 окт. выше, чем в игре</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>на %1 окт. ниже, чем в игре</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>Определено: басы на канале %1, аккорды на канале %2. Ваше басовое C — %3 (%4); ответ засчитывается в любой октаве.</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>Не знаете каналы? Нажмите «Определить» и сыграйте две кнопки, которые будут запрошены.</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>не басовая кнопка</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>канал %1: %2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Монитор</translation>
    </message>
</context>
<context>
    <name>KeyboardHeatMap</name>
    <message>
        <source>counterbass row</source>
        <translation>ряд контрбасов</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>ряд основных басов</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>мажорный ряд</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>минорный ряд</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>ряд септаккордов</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>ряд уменьшённых</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>не менее %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1, столбец %2</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>Ещё не спрашивалось</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>Спрошено раз: %1, отвечено: %2 (%3)</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>Спрошено раз: %1, отвечено: %2 (%3)</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>Щелчков по этой кнопке: %1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>Медиана ответа: %1 (ответов: %2)</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>Медиана ответа: %1 (ответов: %2)</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>Нет времени ответа («Нокаут» его не хранит)</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 стоит на %2 кнопках; вопросы и ответы по ним считаются вместе&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>Доля ответов</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>Медиана времени</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>не спрашивалось</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>нет времени</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>Контрбас</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Осн. бас</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Мажор</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>Минор</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>Септаккорд</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>Уменьш.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>нет звукового выхода</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>включите «Звук»</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>нет аудиоустройства</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>инструмент отключён, играйте мышью</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Последовательности</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>Режим игры</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>Последовательность</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Уровень сложности</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>Отмеченные кнопки</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>Басовые кнопки, кроме C, которые отмечены на вашем инструменте</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>Названия нот</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>Язык окон и справки; сначала — язык системы</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>Как называются ноты и кнопки; в записях остаются английские названия</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>Проигрывает звук этого раунда ещё раз; часы идут</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>Темп в ударах в минуту (от %1 до %2)</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>Локальные рекорды</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>Онлайн-рекорды</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>Схема кнопок</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Инструмент</translation>
    </message>
</context>
<context>
    <name>OnlineScores</name>
    <message>
        <source>No Internet Connection</source>
        <translation>Нет подключения к Интернету</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>Онлайн-рекорды</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>Ваши результаты</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>Не удалось получить онлайн-рекорды.</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Режим игры:</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>Ваши результаты:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Всего записей:</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>Отправить: %1</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>Чтение файлов...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>Отправка %1 из %2...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>Старт: один такт щелчков, затем играйте в ритме.</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>Послушайте один такт щелчков, затем играйте.</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>Звука нет: долю показывает золотая клетка.</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>Дождитесь вступления: фигура начинается со следующего такта.</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>раньше на %1 мс: ноль баллов</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>опоздание %1 мс: ноль баллов</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>Доля %1 — %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>В долю (%1 мс)</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>раньше на %1 мс: половина балла</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>опоздание %1 мс: половина балла</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>Остановлено: ничего не сыграно тактов: %1.</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>Два чистых такта: темп %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>Уровень 2: основной тон сдвигается каждые четыре такта в сторону бемолей</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>Уровень 3: основной тон сдвигается каждые четыре такта в сторону диезов</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>Уровень %1 · такт %2</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · далее: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>Бас на 1, аккорд на 2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>Бас на 1, аккорд на 2 и 3</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>Доля 3: контрбас %1 или квинта %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>Безупречно!!! - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>Превосходно! - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>Очень хорошо! - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>Хорошо - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>Неплохо - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>Новичок - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>Плохо - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>Безупречно!!! - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>Превосходно! - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>Очень хорошо! - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>Хорошо - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>Неплохо - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>Новичок - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>Плохо - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>Повезло - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%2 очков за %3</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>ПРОПУЩЕНО - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 секунды за %3</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation>2/4 бас-аккорд</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 вальс</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>переменный бас</translation>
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
        <translation>Журнал занятий не записан: %1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>запись не завершена</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>Фигуры</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>Последовательности</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Занятие</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>Фигура или последовательность</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Тон.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Занятия</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Сыграно</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>В долю</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Ср. время</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Разброс</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>Заданные доли (Фигуры) или кнопки (Последовательности)</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>Фигуры: правильная кнопка в пределах 120 мс от доли. Последовательности: верно с первого раза.</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>Фигуры: правильная кнопка в пределах 50 мс от доли</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>Фигуры: в среднем раньше (−) или позже (+) доли. Последовательности: время от одной кнопки до следующей.</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>Насколько различаются времена (стандартное отклонение): чем меньше, тем ровнее</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>Не удаётся прочитать журнал занятий: %1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>Занятий пока нет: выберите «Фигуры» или «Последовательности» в списке режимов игры главного окна.</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 занятие.</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>Занятий: %1.</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>Занятия не попадают в рейтинг и никогда не отправляются на сервер.</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>Пропущена 1 строка журнала.</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>Пропущено строк журнала: %1.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>±%1 ms</source>
        <translation>±%1 мс</translation>
    </message>
    <message>
        <source>±%1 s</source>
        <translation>±%1 с</translation>
    </message>
    <message>
        <source>Practice: Patterns and Progressions</source>
        <translation>Практика: фигуры и последовательности</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>раунды</translation>
    </message>
    <message>
        <source>points</source>
        <translation>очки</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>Пока нет названий, заданных не менее %1 раз.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>Фигуры и последовательности: точность и время по каждой фигуре и тональности</translation>
    </message>
    <message>
        <source>from</source>
        <translation>из</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>Все режимы</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>Коробки «Фокуса» игрока %1</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>Слабые</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Коробки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Тренд</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>Игр пока нет: сыграйте несколько раундов и возвращайтесь посмотреть на свой прогресс.</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> (пропущено записей: %1 — повреждены или без результата.)</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> (пропущено записей: %1 — повреждены или без результата.)</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>Игр: %1, с %2 по %3, задано названий: %4.</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>Игр: %1, с %2 по %3, задано названий: %4.</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> Пропущено записей: %1 (повреждены или без результата).</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> Пропущено записей: %1 (повреждены или без результата).</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>Завершённых игр «%1» на уровне «%2» пока нет.</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>Выберите режим и уровень сложности, в которые вы уже играли.</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>%1 игра (%2)</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>Игр: %1 (%2)</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>Тренд:</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3 (%4 в месяц)</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>; незавершённые (%1) не показаны</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>Коробки «Фокуса»</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>10 самых слабых</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>Очки за игру</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>Промах или ответ медленнее %1 с возвращает название в коробку 1; быстрый ответ в срок переносит его выше. Учитываются ответы «Тренировки» и «Фокуса».</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>Сначала самые частые промахи, затем самые медленные. Названия, заданные не менее %1 раз в играх, выбранных над клавиатурой.</translation>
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
        <translation>Старт, затем играйте каждую смену: бас, потом аккорд.</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>Бас — пальцем 3, аккорд — пальцем 2.</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>Это был %1: сыграйте %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>Тональность %1 пройдена: верно с первого раза %2 из %3</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>Все двенадцать тональностей! Теперь %1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>Тональность %1 из %2</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>Верно с первого раза: %1 из %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>Тональность %1: %2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I в своём столбце, IV на столбец левее, V7 на столбец правее</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi на три столбца правее и ii на два, в минорном ряду; V7 на столбец правее</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1, параллельный минор к %2: на 3 столбца правее, минорный ряд</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>Всего записей: %1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>Не папка</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>это имя занято каналом или сокетом</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>это имя занято ссылкой</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>это имя занято папкой</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>это имя занято не обычным файлом</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>Не удалось записать запись игры «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>Не удалось создать запись игры «%1»: номер ключевой фразы %2 вне диапазона</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>Не удалось создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>Не удалось создать запись игры «%1»: %2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>Запись игры не открыта</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>Лучшие результаты</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>Режим игры:</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>Всего записей:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = Эта игра не завершена.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>Чтение записей: %v из %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>Не удалось отправить результаты (время ожидания истекло). Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>Не удалось отправить результаты (страница не найдена). Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Ошибка отправки</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>Время ожидания отправки истекло. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>Отправка отклонена. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>Отправка завершена</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>Ваши результаты успешно отправлены!</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>%1 из ваших записей (всего %2) уже были отправлены раньше.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>Не отправлено, больше 1 МБ (настоящая запись — несколько КБ): %1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>Не отправлено, не обычный файл (например, ссылка): %1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>У вас нет результатов в режиме «%1».</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>Не удалось прочитать файл результатов %1.</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>Не удалось отправить ни одной из ваших записей (%1).</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>Записей отправлено: %1, частей: %2.</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Промахи</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Задано</translation>
    </message>
</context>
</TS>
