<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>关于 Quintara</translation>
    </message>
    <message>
        <source>Quintara website:</source>
        <translation>Quintara 网站：</translation>
    </message>
    <message>
        <source>No web browser could be opened for this address.</source>
        <translation>无法打开浏览器访问这个地址。</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Quintara: a drill game for the 120-button Stradella bass keyboard.</source>
        <translation>Quintara：120 贝斯斯特拉德拉低音键盘的练习游戏。</translation>
    </message>
    <message>
        <source>Keep score records in &lt;dir&gt;.</source>
        <translation>把成绩记录保存在 &lt;目录&gt; 中。</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Use the score server at &lt;url&gt;.</source>
        <translation>使用位于 &lt;网址&gt; 的成绩服务器。</translation>
    </message>
    <message>
        <source>url</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>Try &apos;quintara --help&apos;.</source>
        <translation>请尝试“quintara --help”。</translation>
    </message>
    <message>
        <source>--server needs an http:// or https:// address, not &apos;%1&apos;</source>
        <translation>--server 需要 http:// 或 https:// 地址，而不是“%1”</translation>
    </message>
</context>
<context>
    <name>BassLayout</name>
    <message>
        <source>Hardest (120)</source>
        <translation>最难 (120)</translation>
    </message>
    <message>
        <source>Hard (96)</source>
        <translation>困难 (96)</translation>
    </message>
    <message>
        <source>Starter (72)</source>
        <translation>入门 (72)</translation>
    </message>
    <message>
        <source>Easy (48)</source>
        <translation>简单 (48)</translation>
    </message>
</context>
<context>
    <name>ButtonChart</name>
    <message>
        <source>maj</source>
        <translation>大三</translation>
    </message>
    <message>
        <source>min</source>
        <translation>小三</translation>
    </message>
    <message>
        <source>7th</source>
        <translation>属七</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>减七</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>大三和弦</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小三和弦</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>属七和弦</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>减七和弦</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>对应低音</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>基础低音</translation>
    </message>
    <message>
        <source>Each column slants down to the right and holds the chords built on its bass note: beneath bass %1 lie %2, %3, %4 and %5.</source>
        <translation>每一列都向右下方倾斜，包含以该列低音为根音的和弦：基础低音 %1 下方依次是 %2、%3、%4 和 %5。</translation>
    </message>
    <message>
        <source>Along the bass row, the circle of fifths, one button right is a fifth up (%1, %2); one button left is a fourth up (%3, %4).</source>
        <translation>沿着基础低音排，也就是五度圈，往右一个键高纯五度（%1，%2）；往左一个键高纯四度（%3，%4）。</translation>
    </message>
    <message>
        <source>Two buttons right is a whole tone up (%1, %2): two fifths up, less an octave.</source>
        <translation>往右两个键高一个全音（%1，%2）：上行两个纯五度，再减去一个八度。</translation>
    </message>
    <message>
        <source>From a counterbass button, the bass button down and to the left is a semitone up (%1, counterbass %2 → bass %3).</source>
        <translation>从对应低音键出发，左下方的基础低音键高一个半音（%1，对应低音 %2 → 基础低音 %3）。</translation>
    </message>
    <message>
        <source>From a bass button, the counterbass button up and to the left is a major third up (%1, bass %2 → counterbass %3).</source>
        <translation>从基础低音键出发，左上方的对应低音键高一个大三度（%1，基础低音 %2 → 对应低音 %3）。</translation>
    </message>
    <message>
        <source>The Stradella bass keyboard</source>
        <translation>斯特拉德拉低音键盘</translation>
    </message>
    <message>
        <source>On the instrument the picture&apos;s right is up, toward the chin, and the top row is the one nearest the bellows.</source>
        <translation>在乐器上，图的右边是“上方”，朝向下巴；最上面一排最靠近风箱。</translation>
    </message>
    <message>
        <source>home button %1</source>
        <translation>定位键 %1</translation>
    </message>
    <message>
        <source>marked buttons %1 and %2</source>
        <translation>标记键 %1 和 %2</translation>
    </message>
    <message>
        <source>Each step also works backwards: the same interval down.</source>
        <translation>每一步也可以反过来走：同样的音程向下。</translation>
    </message>
    <message>
        <source>The twelve notes, numbered from %1</source>
        <translation>十二个音，从 %1 开始编号</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
</context>
<context>
    <name>ButtonChartWindow</name>
    <message>
        <source>Button Chart</source>
        <translation>按键图</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ButtonMarks</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 only</source>
        <translation>只有 %1</translation>
    </message>
</context>
<context>
    <name>ButtonSounder</name>
    <message>
        <source>no sound: %1</source>
        <translation>无声音：%1</translation>
    </message>
</context>
<context>
    <name>FluidSynthOutput</name>
    <message>
        <source>no General MIDI soundfont is installed</source>
        <translation>未安装 General MIDI 音色库</translation>
    </message>
    <message>
        <source>the synthesizer could not be set up</source>
        <translation>无法设置合成器</translation>
    </message>
    <message>
        <source>the synthesizer could not be started</source>
        <translation>无法启动合成器</translation>
    </message>
    <message>
        <source>the soundfont %1 is missing</source>
        <translation>缺少音色库 %1</translation>
    </message>
    <message>
        <source>%1 is not a soundfont</source>
        <translation>%1 不是音色库</translation>
    </message>
    <message>
        <source>the soundfont %1 could not be loaded</source>
        <translation>无法载入音色库 %1</translation>
    </message>
    <message>
        <source>the soundfont %1 has no accordion</source>
        <translation>音色库 %1 中没有手风琴</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>没有音频设备</translation>
    </message>
</context>
<context>
    <name>FocusBoxesView</name>
    <message>
        <source>every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>every %1 days</source>
        <translation>每 %1 天</translation>
    </message>
    <message>
        <source>No names met yet: play Training or Focus, and each name you meet gets a box.</source>
        <translation>还没有遇到任何名称：玩一局训练或重点练习，遇到的每个名称都会放进一个卡盒。</translation>
    </message>
    <message>
        <source>Nothing is due today: a Focus game asks your slowest names.</source>
        <translation>今天没有到期的名称：重点练习会问你最慢的名称。</translation>
    </message>
    <message>
        <source>Due today (%1): %2</source>
        <translation>今天到期（%1）：%2</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>卡盒 %1</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 个到期</translation>
    </message>
</context>
<context>
    <name>GameEngine</name>
    <message>
        <source>Focus boxes not kept: %1</source>
        <translation>重点练习的卡盒未保存：%1</translation>
    </message>
    <message>
        <source>Ear Training needs sound: %1</source>
        <translation>听音训练需要声音：%1</translation>
    </message>
    <message>
        <source>sound is off</source>
        <translation>声音已关闭</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>PREPARE TO START!</source>
        <translation>准备开始！</translation>
    </message>
    <message>
        <source>Round Stopped...</source>
        <translation>本局已停止...</translation>
    </message>
    <message>
        <source>Remaining rounds: %1</source>
        <translation>剩余轮数：%1</translation>
    </message>
    <message>
        <source>Rounds Played: %1</source>
        <translation>已玩轮数：%1</translation>
    </message>
    <message>
        <source>Hint (%1)</source>
        <translation>提示 (%1)</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source> (not recorded: %1)</source>
        <translation> （未记录：%1）</translation>
    </message>
    <message>
        <source>This game is not being recorded: %1</source>
        <translation>本局游戏不会被记录：%1</translation>
    </message>
    <message>
        <source>Welcome to Quintara!</source>
        <translation>欢迎使用 Quintara！</translation>
    </message>
    <message>
        <source>Game Over, you played %1 rounds.</source>
        <translation>游戏结束，你玩了 %1 轮。</translation>
    </message>
    <message>
        <source>START!</source>
        <translation>开始！</translation>
    </message>
    <message>
        <source>MISSED - No points for %1!</source>
        <translation>错过 - %1 没有得分！</translation>
    </message>
    <message>
        <source>TOTAL SCORE: %1</source>
        <translation>总分：%1</translation>
    </message>
</context>
<context>
    <name>GameMode</name>
    <message>
        <source>Training</source>
        <translation>训练</translation>
    </message>
    <message>
        <source>Knockout</source>
        <translation>淘汰赛</translation>
    </message>
    <message>
        <source>Reverse Training</source>
        <translation>反向训练</translation>
    </message>
    <message>
        <source>Ear Training</source>
        <translation>听音训练</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>重点练习</translation>
    </message>
</context>
<context>
    <name>HelpIndex</name>
    <message>
        <source>Help file missing: %1</source>
        <translation>缺少帮助文件：%1</translation>
    </message>
    <message>
        <source>Help file cannot be read: %1</source>
        <translation>无法读取帮助文件：%1</translation>
    </message>
    <message>
        <source>Help index lists no topics: %1</source>
        <translation>帮助目录中没有主题：%1</translation>
    </message>
    <message>
        <source>Help index lists only headings: %1</source>
        <translation>帮助目录中只有标题：%1</translation>
    </message>
    <message>
        <source>Looked for it in:</source>
        <translation>查找位置：</translation>
    </message>
    <message>
        <source>No help topic at list position %1.</source>
        <translation>列表第 %1 项没有帮助主题。</translation>
    </message>
</context>
<context>
    <name>InstrumentWindow</name>
    <message>
        <source>Instrument</source>
        <translation>乐器</translation>
    </message>
    <message>
        <source>Answer on your accordion: connect its MIDI and play the bass side.</source>
        <translation>在手风琴上作答：连接它的 MIDI，弹奏低音部分。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Bass buttons on channel</source>
        <translation>低音键所用通道</translation>
    </message>
    <message>
        <source>Chord buttons on channel</source>
        <translation>和弦键所用通道</translation>
    </message>
    <message>
        <source>Notes within</source>
        <translation>在第一个音之后</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>of the first are one button (a chord&apos;s three notes arrive close together)</source>
        <translation>内到达的音算作一个键（和弦的三个音几乎同时到达）</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>自动识别</translation>
    </message>
    <message>
        <source>Each button you play lights here with the name the game understood.</source>
        <translation>你弹的每个键都会在这里亮起，并显示游戏识别出的名称。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>%1 (not plugged in)</source>
        <translation>%1（未插入）</translation>
    </message>
    <message>
        <source>Connected. Play a bass button: it lights below. In Training and Knockout your instrument answers as a click would.</source>
        <translation>已连接。弹一个低音键：它会在下方亮起。在训练和淘汰赛中，你的乐器作答就和单击一样。</translation>
    </message>
    <message>
        <source>%1 is not plugged in. It opens as soon as it appears.</source>
        <translation>%1 未插入。一旦出现就会自动打开。</translation>
    </message>
    <message>
        <source>No MIDI input found. Connect your instrument&apos;s MIDI or USB cable; the list follows what is plugged in.</source>
        <translation>未找到 MIDI 输入。请连接乐器的 MIDI 线或 USB 线；列表会随插拔自动更新。</translation>
    </message>
    <message>
        <source>Choose the input your instrument is connected to.</source>
        <translation>请选择你的乐器所连接的输入。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>That was %1, not a C. Press the C bass button.</source>
        <translation>刚才是 %1，不是 C。请按基础低音 C 键。</translation>
    </message>
    <message>
        <source>Press the C bass button.</source>
        <translation>请按基础低音 C 键。</translation>
    </message>
    <message>
        <source>That was %1, not C major. Press the C major button.</source>
        <translation>刚才是 %1，不是 C 大三和弦。请按 C 大三和弦键。</translation>
    </message>
    <message>
        <source>Bass buttons found on channel %1. Now press the C major button.</source>
        <translation>已在通道 %1 上找到低音键。现在请按 C 大三和弦键。</translation>
    </message>
    <message>
        <source>in the game&apos;s own octave</source>
        <translation>与游戏的八度相同</translation>
    </message>
    <message>
        <source>one octave above the game&apos;s</source>
        <translation>比游戏高一个八度</translation>
    </message>
    <message>
        <source>one octave below the game&apos;s</source>
        <translation>比游戏低一个八度</translation>
    </message>
    <message>
        <source>%1 octaves above the game&apos;s</source>
        <translation>比游戏高 %1 个八度</translation>
    </message>
    <message>
        <source>%1 octaves below the game&apos;s</source>
        <translation>比游戏低 %1 个八度</translation>
    </message>
    <message>
        <source>Learned: bass on channel %1, chords on channel %2. Your C bass is %3 (%4); any octave answers.</source>
        <translation>识别完成：低音在通道 %1，和弦在通道 %2。你的低音 C 是 %3（%4）；任何八度都可以作答。</translation>
    </message>
    <message>
        <source>Not sure of the channels? Press Learn, then play the two buttons it asks for.</source>
        <translation>不确定通道？按“自动识别”，然后弹它要求的两个键。</translation>
    </message>
    <message>
        <source>not a bass button</source>
        <translation>不是低音键</translation>
    </message>
    <message>
        <source>channel %1: %2</source>
        <translation>通道 %1：%2</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视器</translation>
    </message>
</context>
<context>
    <name>KeyboardHeatMap</name>
    <message>
        <source>counterbass row</source>
        <translation>对应低音排</translation>
    </message>
    <message>
        <source>bass row</source>
        <translation>基础低音排</translation>
    </message>
    <message>
        <source>major row</source>
        <translation>大三和弦排</translation>
    </message>
    <message>
        <source>minor row</source>
        <translation>小三和弦排</translation>
    </message>
    <message>
        <source>seventh row</source>
        <translation>属七和弦排</translation>
    </message>
    <message>
        <source>diminished row</source>
        <translation>减七和弦排</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>至少 %1</translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation>%1，第 %2 列</translation>
    </message>
    <message>
        <source>Not asked yet</source>
        <translation>尚未问过</translation>
    </message>
    <message>
        <source>Asked %1 time, answered %2 (%3)</source>
        <translation>问过 %1 次，答对 %2 次（%3）</translation>
    </message>
    <message>
        <source>Asked %1 times, answered %2 (%3)</source>
        <translation>问过 %1 次，答对 %2 次（%3）</translation>
    </message>
    <message>
        <source>Clicked on this button: %1</source>
        <translation>在这个键上的点击：%1</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answer)</source>
        <translation>回答时间中位数：%1（共 %2 次回答）</translation>
    </message>
    <message>
        <source>Median answer: %1 (over %2 answers)</source>
        <translation>回答时间中位数：%1（共 %2 次回答）</translation>
    </message>
    <message>
        <source>No answer time (Knockout keeps none)</source>
        <translation>没有回答时间（淘汰赛不记录）</translation>
    </message>
    <message>
        <source>&lt;i&gt;%1 is on %2 buttons; asked and answered count them together&lt;/i&gt;</source>
        <translation>&lt;i&gt;%1 出现在 %2 个键上；提问和作答次数合并计算&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Share answered</source>
        <translation>答对比例</translation>
    </message>
    <message>
        <source>Median answer time</source>
        <translation>回答时间中位数</translation>
    </message>
    <message>
        <source>not asked</source>
        <translation>未问过</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>无时间</translation>
    </message>
    <message>
        <source>Counterbass</source>
        <translation>对应低音</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>基础低音</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>大三</translation>
    </message>
    <message>
        <source>Minor</source>
        <translation>小三</translation>
    </message>
    <message>
        <source>Seventh</source>
        <translation>属七</translation>
    </message>
    <message>
        <source>Diminished</source>
        <translation>减七</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>no sound output</source>
        <translation>无声音输出</translation>
    </message>
    <message>
        <source>tick Sound</source>
        <translation>请勾选“声音”</translation>
    </message>
    <message>
        <source>no audio device</source>
        <translation>无音频设备</translation>
    </message>
    <message>
        <source>instrument unplugged, use the mouse</source>
        <translation>乐器已拔出，请用鼠标</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>伴奏型</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>和弦进行</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>游戏模式</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>伴奏型</translation>
    </message>
    <message>
        <source>Progression</source>
        <translation>和弦进行</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Marked buttons</source>
        <translation>标记键</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>The bass buttons besides C that carry a mark on your instrument</source>
        <translation>你的乐器上除 C 以外做了标记的低音键</translation>
    </message>
    <message>
        <source>Display Tooltips</source>
        <translation>显示工具提示</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Note names</source>
        <translation>音名</translation>
    </message>
    <message>
        <source>The language of the windows and help; at first the system&apos;s</source>
        <translation>窗口和帮助的语言；初始为系统语言</translation>
    </message>
    <message>
        <source>How notes and buttons are named; records keep the English names</source>
        <translation>音和键的命名方式；记录中始终保存英文名称</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重听</translation>
    </message>
    <message>
        <source>Plays the sound of this round again; the clock runs on</source>
        <translation>再次播放本轮的声音；时钟照常走</translation>
    </message>
    <message>
        <source>Tempo in beats per minute (%1 to %2)</source>
        <translation>速度，每分钟拍数（%1 到 %2）</translation>
    </message>
</context>
<context>
    <name>MenuStrip</name>
    <message>
        <source>Local High Scores</source>
        <translation>本地高分榜</translation>
    </message>
    <message>
        <source>Online High Scores</source>
        <translation>在线高分榜</translation>
    </message>
    <message>
        <source>Button Chart</source>
        <translation>按键图</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>乐器</translation>
    </message>
</context>
<context>
    <name>OnlineScores</name>
    <message>
        <source>No Internet Connection</source>
        <translation>无网络连接</translation>
    </message>
</context>
<context>
    <name>OnlineScoresWindow</name>
    <message>
        <source>Online Highscores</source>
        <translation>在线高分榜</translation>
    </message>
    <message>
        <source>Your Highscores</source>
        <translation>你的成绩</translation>
    </message>
    <message>
        <source>Couldn&apos;t retrieve online highscores.<byte value="xd"/>
Please make sure you have an internet connection!</source>
        <translation>无法获取在线高分榜。</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>游戏模式：</translation>
    </message>
    <message>
        <source>Your scores:</source>
        <translation>你的成绩：</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>总条数：</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Upload my %1 scores</source>
        <translation>上传我的%1成绩</translation>
    </message>
    <message>
        <source>Loading Files...</source>
        <translation>正在读取文件...</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>正在上传...</translation>
    </message>
    <message>
        <source>Uploading %1 of %2...</source>
        <translation>正在上传第 %1 批，共 %2 批...</translation>
    </message>
</context>
<context>
    <name>PatternDrill</name>
    <message>
        <source>Start: one bar of clicks, then play in time.</source>
        <translation>开始：先响一小节节拍声，然后按节拍弹奏。</translation>
    </message>
    <message>
        <source>Listen to one bar of clicks, then play.</source>
        <translation>先听一小节节拍声，然后开始弹。</translation>
    </message>
    <message>
        <source>No sound here: the gold box shows the beat.</source>
        <translation>这里没有声音：金色方框显示拍子。</translation>
    </message>
    <message>
        <source>Wait for the count-in: the pattern starts with the next bar.</source>
        <translation>请等预备拍结束：伴奏型从下一小节开始。</translation>
    </message>
    <message>
        <source>%1 ms early: no marks</source>
        <translation>早了 %1 ms：不得分</translation>
    </message>
    <message>
        <source>%1 ms late: no marks</source>
        <translation>晚了 %1 ms：不得分</translation>
    </message>
    <message>
        <source>Beat %1 is %2</source>
        <translation>第 %1 拍是 %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>On the beat (%1 ms)</source>
        <translation>在拍点上（%1 ms）</translation>
    </message>
    <message>
        <source>%1 ms early: half marks</source>
        <translation>早了 %1 ms：得一半分</translation>
    </message>
    <message>
        <source>%1 ms late: half marks</source>
        <translation>晚了 %1 ms：得一半分</translation>
    </message>
    <message>
        <source>Stopped: nothing played for %1 bars.</source>
        <translation>已停止：连续 %1 小节没有弹奏。</translation>
    </message>
    <message>
        <source>Two clean bars: tempo %1</source>
        <translation>连续两小节干净：速度 %1</translation>
    </message>
    <message>
        <source>Level 2: the root moves every four bars, toward the flats</source>
        <translation>第 2 级：根音每四小节向降号方向移动</translation>
    </message>
    <message>
        <source>Level 3: the root moves every four bars, toward the sharps</source>
        <translation>第 3 级：根音每四小节向升号方向移动</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>得分：%1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <source>Count-in</source>
        <translation>预备拍</translation>
    </message>
    <message>
        <source>Level %1 · bar %2</source>
        <translation>第 %1 级 · 第 %2 小节</translation>
    </message>
    <message>
        <source> · next: %1</source>
        <translation> · 下一个：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2</source>
        <translation>低音在第 1 拍，和弦在第 2 拍</translation>
    </message>
    <message>
        <source>Bass on 1, chord on 2 and 3</source>
        <translation>低音在第 1 拍，和弦在第 2、3 拍</translation>
    </message>
    <message>
        <source>Beat 3: counterbass %1 or the fifth %2</source>
        <translation>第 3 拍：对应低音 %1 或五音 %2</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Perfect!!! - </source>
        <translation>完美！！！ - </translation>
    </message>
    <message>
        <source>Extraordinary! - </source>
        <translation>非凡！ - </translation>
    </message>
    <message>
        <source>Very Good! - </source>
        <translation>很好！ - </translation>
    </message>
    <message>
        <source>Good - </source>
        <translation>好 - </translation>
    </message>
    <message>
        <source>Okay - </source>
        <translation>还行 - </translation>
    </message>
    <message>
        <source>Rookie - </source>
        <translation>新手 - </translation>
    </message>
    <message>
        <source>Bad - </source>
        <translation>差 - </translation>
    </message>
    <message>
        <source>Perfect!!! - +</source>
        <translation>完美！！！ - +</translation>
    </message>
    <message>
        <source>Extraordinary! - +</source>
        <translation>非凡！ - +</translation>
    </message>
    <message>
        <source>Very Good! - +</source>
        <translation>很好！ - +</translation>
    </message>
    <message>
        <source>Good - +</source>
        <translation>好 - +</translation>
    </message>
    <message>
        <source>Okay - +</source>
        <translation>还行 - +</translation>
    </message>
    <message>
        <source>Rookie - +</source>
        <translation>新手 - +</translation>
    </message>
    <message>
        <source>Bad - +</source>
        <translation>差 - +</translation>
    </message>
    <message>
        <source>Lucky - </source>
        <translation>侥幸 - </translation>
    </message>
    <message>
        <source>%1%2 points for %3</source>
        <extracomment>%1 is the rating (&quot;Perfect!!! - &quot;), %2 the points, %3 the asked name</extracomment>
        <translation>%1%3 得 %2 分</translation>
    </message>
    <message>
        <source>MISSED - +</source>
        <translation>错过 - +</translation>
    </message>
    <message>
        <source>%1%2 seconds for %3</source>
        <extracomment>%1 is the rating (&quot;Good - +&quot;), %2 the seconds, %3 the next name</extracomment>
        <translation>%1%2 秒，下一个：%3</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>2/4 oom-pah</source>
        <translation>2/4 蓬嚓</translation>
    </message>
    <message>
        <source>3/4 waltz</source>
        <translation>3/4 圆舞曲</translation>
    </message>
    <message>
        <source>alternating bass</source>
        <translation>交替低音</translation>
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
        <translation>练习日志未写入：%1</translation>
    </message>
</context>
<context>
    <name>PracticeLog</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>cannot write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>short write</source>
        <translation>写入不完整</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>PracticeView</name>
    <message>
        <source>Patterns</source>
        <translation>伴奏型</translation>
    </message>
    <message>
        <source>Progressions</source>
        <translation>和弦进行</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Pattern or progression</source>
        <translation>伴奏型或和弦进行</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>调</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>已弹</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>正确率</translation>
    </message>
    <message>
        <source>On the beat</source>
        <translation>踩拍</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>平均时间</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>离散度</translation>
    </message>
    <message>
        <source>Beats (Patterns) or buttons (Progressions) asked</source>
        <translation>要求的拍数（伴奏型）或键数（和弦进行）</translation>
    </message>
    <message>
        <source>Patterns: the right button within 120 ms of the beat. Progressions: right the first time.</source>
        <translation>伴奏型：在拍点前后 120 ms 内弹对键。和弦进行：一次弹对。</translation>
    </message>
    <message>
        <source>Patterns: the right button within 50 ms of the beat</source>
        <translation>伴奏型：在拍点前后 50 ms 内弹对键</translation>
    </message>
    <message>
        <source>Patterns: early (−) or late (+) on average. Progressions: time from one button to the next.</source>
        <translation>伴奏型：平均提前 (−) 或拖后 (+)。和弦进行：从一个键到下一个键的时间。</translation>
    </message>
    <message>
        <source>How much the times vary (standard deviation): smaller is steadier</source>
        <translation>时间的波动程度（标准差）：越小越稳</translation>
    </message>
    <message>
        <source>The practice log cannot be read: %1</source>
        <translation>无法读取练习日志：%1</translation>
    </message>
    <message>
        <source>No practice yet: choose Patterns or Progressions in the game-mode list of the main window.</source>
        <translation>还没有练习：在主窗口的游戏模式列表中选择伴奏型或和弦进行。</translation>
    </message>
    <message>
        <source>1 practice session.</source>
        <translation>1 次练习。</translation>
    </message>
    <message>
        <source>%1 practice sessions.</source>
        <translation>%1 次练习。</translation>
    </message>
    <message>
        <source>Practice is not ranked and never uploaded.</source>
        <translation>练习不参与排名，也从不上传。</translation>
    </message>
    <message>
        <source>1 line of the log left out.</source>
        <translation>日志中有 1 行被略过。</translation>
    </message>
    <message>
        <source>%1 lines of the log left out.</source>
        <translation>日志中有 %1 行被略过。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>±%1 ms</source>
        <translation>±%1 ms</translation>
    </message>
    <message>
        <source>±%1 s</source>
        <translation>±%1 秒</translation>
    </message>
    <message>
        <source>Practice: Patterns and Progressions</source>
        <translation>练习：伴奏型与和弦进行</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>rounds</source>
        <translation>轮</translation>
    </message>
    <message>
        <source>points</source>
        <translation>分</translation>
    </message>
    <message>
        <source>No name asked %1 times yet.</source>
        <translation>还没有被问过 %1 次的名称。</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Patterns and Progressions: accuracy and timing per pattern and key</source>
        <translation>伴奏型与和弦进行：按伴奏型和调统计的正确率与节奏</translation>
    </message>
    <message>
        <source>from</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>All modes</source>
        <translation>所有模式</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>正确率</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>The Focus boxes of %1</source>
        <translation>%1 的卡盒</translation>
    </message>
    <message>
        <source>Weakest</source>
        <translation>最弱</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>卡盒</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>趋势</translation>
    </message>
    <message>
        <source>No games yet: play a few rounds, then come back to see your progress.</source>
        <translation>还没有游戏：先玩几轮，再回来看看你的进度。</translation>
    </message>
    <message>
        <source> (%1 record left out: damaged, or without a score.)</source>
        <translation> （略过 %1 条记录：已损坏或没有成绩。）</translation>
    </message>
    <message>
        <source> (%1 records left out: damaged, or without a score.)</source>
        <translation> （略过 %1 条记录：已损坏或没有成绩。）</translation>
    </message>
    <message>
        <source>%1 game from %2 to %3, %4 names asked.</source>
        <translation>%1 局游戏，%2 至 %3，共问 %4 个名称。</translation>
    </message>
    <message>
        <source>%1 games from %2 to %3, %4 names asked.</source>
        <translation>%1 局游戏，%2 至 %3，共问 %4 个名称。</translation>
    </message>
    <message>
        <source> %1 record left out (damaged, or without a score).</source>
        <translation> 略过 %1 条记录（已损坏或没有成绩）。</translation>
    </message>
    <message>
        <source> %1 records left out (damaged, or without a score).</source>
        <translation> 略过 %1 条记录（已损坏或没有成绩）。</translation>
    </message>
    <message>
        <source>No finished %1 game at %2 yet.</source>
        <translation>“%2”难度下还没有已完成的%1游戏。</translation>
    </message>
    <message>
        <source>Choose a mode and difficulty you have played.</source>
        <translation>请选择你玩过的模式和难度。</translation>
    </message>
    <message>
        <source>%1 game of %2</source>
        <translation>%2：%1 局</translation>
    </message>
    <message>
        <source>%1 games of %2</source>
        <translation>%2：%1 局</translation>
    </message>
    <message>
        <source>Trend:</source>
        <translation>趋势：</translation>
    </message>
    <message>
        <source>%1 → %2 %3 (%4 a month)</source>
        <translation>%1 → %2 %3（每月 %4）</translation>
    </message>
    <message>
        <source>; %1 unfinished not shown</source>
        <translation>；%1 局未完成，未显示</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Focus boxes</source>
        <translation>重点练习的卡盒</translation>
    </message>
    <message>
        <source>Ten weakest names</source>
        <translation>最弱的十个名称</translation>
    </message>
    <message>
        <source>Score per game</source>
        <translation>每局得分</translation>
    </message>
    <message>
        <source>A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due moves it up. Training and Focus answers count.</source>
        <translation>答错或回答慢于 %1 秒，名称退回卡盒 1；到期时快速答对，名称上升一个卡盒。训练和重点练习的回答都计入。</translation>
    </message>
    <message>
        <source>Most missed first, then slowest. Names asked %1 times or more in the games chosen above the keyboard.</source>
        <translation>答错最多的在前，其次是最慢的。只列出在键盘上方所选游戏中被问过至少 %1 次的名称。</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>date format of QDate</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <comment>date format of QDate</comment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format of QDate</comment>
        <translation>M月d日</translation>
    </message>
</context>
<context>
    <name>ProgressionDrill</name>
    <message>
        <source>Start, then play each change: bass, then chord.</source>
        <translation>按“开始”，然后弹每次和弦变换：先低音，后和弦。</translation>
    </message>
    <message>
        <source>Bass with finger 3, chord with finger 2.</source>
        <translation>低音用 3 指，和弦用 2 指。</translation>
    </message>
    <message>
        <source>That was %1: play %2</source>
        <translation>刚才是 %1：请弹 %2</translation>
    </message>
    <message>
        <source>Key of %1 done: %2 of %3 right first time</source>
        <translation>%1 调完成：一次弹对 %2 / %3</translation>
    </message>
    <message>
        <source>All twelve keys! Now %1</source>
        <translation>十二个调全部完成！现在：%1</translation>
    </message>
    <message>
        <source>Key %1 of %2</source>
        <translation>第 %1 个调，共 %2 个</translation>
    </message>
    <message>
        <source>Right first time: %1 of %2</source>
        <translation>一次弹对：%1 / %2</translation>
    </message>
    <message>
        <source>Key of %1: %2</source>
        <translation>%1 调：%2</translation>
    </message>
    <message>
        <source>I in its column, IV one column left, V7 one right</source>
        <translation>I 在本列，IV 在左边一列，V7 在右边一列</translation>
    </message>
    <message>
        <source>vi three columns right and ii two, on the minor row; V7 one right</source>
        <translation>vi 在右边三列、ii 在右边两列，都在小三和弦排；V7 在右边一列</translation>
    </message>
    <message>
        <source>%1, relative minor of %2: 3 columns right, minor row</source>
        <translation>%1，%2 的关系小调：右边 3 列，小三和弦排</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>Total Entries: %1</source>
        <translation>总条数：%1</translation>
    </message>
</context>
<context>
    <name>RecordWriter</name>
    <message>
        <source>Not a directory</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>a pipe or socket has that name</source>
        <translation>已有同名的管道或套接字</translation>
    </message>
    <message>
        <source>a link has that name</source>
        <translation>已有同名的链接</translation>
    </message>
    <message>
        <source>a directory has that name</source>
        <translation>已有同名的文件夹</translation>
    </message>
    <message>
        <source>something that is not a regular file has that name</source>
        <translation>已有同名的非普通文件</translation>
    </message>
    <message>
        <source>Cannot write to the record &quot;%1&quot;: %2</source>
        <translation>无法写入记录“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: pass phrase number %2 is out of range</source>
        <translation>无法创建记录“%1”：口令编号 %2 超出范围</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: %2</source>
        <translation>无法创建文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot create the record &quot;%1&quot;: %2</source>
        <translation>无法创建记录“%1”：%2</translation>
    </message>
    <message>
        <source>No record is open</source>
        <translation>没有打开的记录</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>TopscoresWindow</name>
    <message>
        <source>Topscores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Gamemode:</source>
        <translation>游戏模式：</translation>
    </message>
    <message>
        <source>Total Entries:</source>
        <translation>总条数：</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>(*) = This game was not finished.</source>
        <translation>(*) = 本局未完成。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reading records: %v of %m</source>
        <translation>正在读取记录：%v / %m</translation>
    </message>
</context>
<context>
    <name>UploadDriver</name>
    <message>
        <source>Could not upload the scores (Timed out), please make sure you have an active internet connection.</source>
        <translation>无法上传成绩（超时），请确认网络连接正常。</translation>
    </message>
    <message>
        <source>Could not upload the scores (Page not found), please make sure you have an active internet connection.</source>
        <translation>无法上传成绩（找不到页面），请确认网络连接正常。</translation>
    </message>
    <message>
        <source>No Highscores</source>
        <translation>没有高分</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Upload timed out. Please try again later.<byte value="xd"/>
This might be caused by a slow internet connection.</source>
        <translation>上传超时，请稍后再试。</translation>
    </message>
    <message>
        <source>Upload rejected. Please try again later.</source>
        <translation>上传被拒绝，请稍后再试。</translation>
    </message>
    <message>
        <source>Upload Succeeded</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>Your scores were uploaded successfully!</source>
        <translation>你的成绩已成功上传！</translation>
    </message>
    <message>
        <source>%1 of your %2 records had been uploaded before this.</source>
        <translation>你的 %2 条记录中有 %1 条之前已经上传过。</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 以及另外 %1 个</translation>
    </message>
    <message>
        <source>Not sent, larger than 1 MB (a real record is a few KB): %1</source>
        <translation>未发送，大于 1 MB（真正的记录只有几 KB）：%1</translation>
    </message>
    <message>
        <source>Not sent, not a regular file (a link, say): %1</source>
        <translation>未发送，不是普通文件（例如链接）：%1</translation>
    </message>
    <message>
        <source>You don&apos;t have any highscores for %1.</source>
        <translation>你在%1模式中没有高分。</translation>
    </message>
    <message>
        <source>Could not read the score file %1.</source>
        <translation>无法读取成绩文件 %1。</translation>
    </message>
    <message>
        <source>None of your %1 records could be sent.</source>
        <translation>你的 %1 条记录都未能发送。</translation>
    </message>
    <message>
        <source>%1 records sent in %2 parts.</source>
        <translation>已发送 %1 条记录，分 %2 批。</translation>
    </message>
</context>
<context>
    <name>WeakestNamesView</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>错过</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>中位数</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>次数</translation>
    </message>
</context>
</TS>
