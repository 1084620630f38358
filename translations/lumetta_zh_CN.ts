<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>该行已移除</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>已被用户停止</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>无法使用名称模式“%1”：%2。</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>处理失败：</translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>已完成：“%1”已完整。</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>已重命名：输出为“%1”，因为“%2”是%3。</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>输入文件本身</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>本批次中先前文件的输出</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>列表中的另一个文件</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto 需要 SLURM_ARRAY_TASK_ID 和 SLURM_ARRAY_TASK_COUNT（请作为 Slurm 数组任务运行，或指定 --shard K/N）。</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto 无法使用第 %1 个（共 %2 个，来自 %3）数组任务：请用连续的任务编号提交数组，如 --array=0-%4。</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard 必须是 K/N（0 &lt;= K &lt; N）或 auto，而不是“%1”。</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>请运行“%1 --help”了解详情。</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>无法写入报告“%1”：%2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>正在监视 %1 及其子文件夹；加印副本保存到 %2。</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>正在监视 %1；加印副本保存到 %2。</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>系统不会为 %1 发送通知；只有 --poll 能发现新到的文件。</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>在每个视频 FILE 的每一帧上加印一行文字，并以输入文件名加格式扩展名写入目标文件夹。</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>水印文字。</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>TrueType 字体文件（默认：程序数据文件夹中的 Font.ttf）。</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>字号，单位为像素，1 到 9999；或画面高度的 N%，0.5% 到 50%（默认：24）。</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left、top-right、bottom-left 或 bottom-right。</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left、top、top-right、left、center、right、bottom-left、bottom 或 bottom-right（默认：top-left）。</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>文字颜色：颜色名称或 #RRGGBB（默认：black）。</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>文字不透明度，0 到 100（默认：100）。</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>在文字后绘制底框：on 或 off（默认：on）。</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>底框颜色：颜色名称或 #RRGGBB（默认：white）。</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>底框不透明度，0 到 100（默认：100）。</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>底框内文字四周的留白，单位为像素（默认：0）。</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>文字描边宽度，单位为像素（默认：0）。</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>描边颜色：颜色名称或 #RRGGBB（默认：black）。</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>距画面边缘的距离，单位为像素（默认：1）。</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>PNG 或 SVG 标志，绘制在文字旁（文字为空时单独显示）。</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>标志高度占画面高度的百分比，0.5 到 100（默认：10）。</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>标志不透明度，0 到 100（默认：100）。</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>水印从其位置开始的运动方式：none；bounce[:SPEED]，漂移并在边距处反弹；jump:SECONDS，每隔 SECONDS 秒跳到新位置；scroll[:SPEED]，沿所在行从右向左滚动。SPEED 为每秒移动画面宽度的百分比（默认：10）。</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>用于生成跳跃位置的整数；相同的种子产生相同的路径（默认：1）。</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>从此时间起显示水印（秒或 hh:mm:ss）。</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>显示水印直到此时间（秒或 hh:mm:ss）。</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>每隔 PERIOD（秒或 hh:mm:ss）显示一次水印，每次持续 --show-for。</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>--show-every 每次出现持续的时间。</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>每次出现时以此秒数淡入淡出水印（默认：0）。</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1（默认：mkv）；same 保留每个文件原有的容器和视频编码。</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>为此 CSV 文件中的每位收件人各制作一份副本：第一行为字段名，之后每行为一位收件人。每个字段都可以 {字段} 的形式用于文字和输出名称；未使用任何字段的输出名称会加上“ - {第一个字段}”。</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>配合 --recipients：一次编码运行从一次解码中生成同一文件的多少份副本；1 表示每份单独运行（默认：%1）。</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>目标文件夹（默认：当前文件夹）。</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>同时编码的文件数，或 auto：每个处理器核心一个，最多 %1 个（默认：auto）。</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high（接近原片）或 compact（文件更小）（默认：high）。</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>将编码器日志写入此文件。</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>同时处理此文件中列出的文件，每行一个路径（“-”表示标准输入）。</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>只处理排序后输入的第 K 部分（共 N 部分，0 &lt;= K &lt; N）；“auto”从 Slurm 数组任务中获取 K 和 N。</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>输出已完整的文件保持不变。</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>每个文件完成时向此文件追加一行 JSON（多次运行可共用）。</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>文件在这么多秒内无进展时以错误结束；0 表示从不（默认：%1）。</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>不指定 FILE，而是处理此文件夹中的每个视频以及之后放入的每个视频，直到停止。</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>配合 --watch：同时监视子文件夹。</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>配合 --watch：文件大小和时间需保持不变多久才会被处理（默认：5）。</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>配合 --watch：按此间隔检查整个文件夹，适用于不发送通知的共享位置。</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>配合 --watch：“OK”后将原文件移到该处。</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>配合 --watch：“Error”后将原文件移到该处，并在旁边放置 NAME.error.txt。</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>在命令行选项之前，从此文件读取选项，每行一个（“--text 你好”）。</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>要加印的视频文件。</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>无法读取选项文件“%1”：%2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>选项文件“%1”：%2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>选项文件“%1”引用了另一个选项文件。</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text “%1”：%2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>百分比形式的 --size 必须在 0.5% 到 50% 之间，而不是“%1”。</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size 必须是 1 到 9999 的整数或百分比，而不是“%1”。</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>未知的角落“%1”（请使用 top-left、top-right、bottom-left 或 bottom-right）。</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>未知的位置“%1”（请使用 top-left、top、top-right、left、center、right、bottom-left、bottom 或 bottom-right）。</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 必须是颜色名称或 #RRGGBB，而不是“%2”。</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 必须是 0 到 100 的数字，而不是“%2”。</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 必须是 0 到 9999 的整数像素，而不是“%2”。</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box 必须是 on 或 off，而不是“%1”。</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size 必须在 0.5 到 100 之间，而不是“%1”。</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion：</translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed 必须是 0 到 4294967295 的整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 必须是以秒或 hh:mm:ss 表示的时间，而不是“%2”。</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every 和 --show-for 必须一起使用。</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for 必须大于 0 且不超过 --show-every。</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until 必须晚于 --show-from。</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>未知的格式“%1”（请使用 %2）。</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>收件人字段“%1”被输入文件自身的 {%1} 遮盖；请重命名该列后再使用。</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name “%1”：%2。</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>未知的质量“%1”（请使用 high 或 compact）。</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>目标文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>字体文件“%1”不存在。</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs 必须是 auto 或不小于 1 的整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run 必须是 1 到 64 的整数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall 必须是 0 到 86400 的整数秒，而不是“%1”。</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch 不接受 FILE、--from 或 --shard：它处理放入其文件夹的文件。</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch 需要 --dest，即加印副本的保存文件夹。</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>监视文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle 必须是 0 到 86400 的秒数，而不是“%1”。</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll 必须是 0.1 到 86400 的秒数，而不是“%1”。</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>文件夹“%1”不能包含监视文件夹“%2”。</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>无法读取列表“%1”：%2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>未指定视频文件。</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>无法写入日志“%1”：%2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>此前还没有追踪密钥；已新建一个，它尚未制作任何标记。</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>输出文件的主文件名（不含扩展名），可用字段 %1，使用 --recipients 时还可用列表自己的字段（默认：{name}）。如果批次中另一个文件已写入该名称，或列表中的某个文件已使用该名称，则在扩展名前加上“ (2)”、“ (3)”……</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>配合 --recipients：在每份副本的画面中隐藏一个标记，供 --identify 识别其收件人，即使副本经过重新编码、缩放或剪切也有效。</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>制作和读取隐藏标记所用的密钥（默认：%1，首次使用时创建）。请备份它：没有它就无法读取任何标记。</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>不加印记，而是根据隐藏标记找出此视频是 --recipients 中哪位收件人的副本；未找到时输出“no trace mark found”并以 1 退出。</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify 需要 --recipients，即制作副本时所用的列表。</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify 不接受 FILE、--watch 或 --trace。</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key 需与 --trace 或 --identify 一起使用。</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace 需要 --recipients：标记用于指明收件人。</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>已新建追踪密钥 %1；请备份它：没有它就无法读取任何标记。</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>运行已先被停止</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>与 --trace 一起使用：on（默认）在格式允许时由文件的两次编码拼合出各份副本；off 则对每份副本单独编码。</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble 必须为 on 或 off，而不是“%1”。</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>音轨 %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>已调整：%1 变为 %4 支持的 %2（%3）。</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>重复帧</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>丢弃帧</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>已调整：为适应 %3，画面格式 %1 变为 %2。</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>已调整：画面尺寸 %1x%2 填充为 %3x%4。</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>已调整：%1 标记为“%2”，即 %3 对“%4”使用的代码。</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>没有视频流</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>%1x%2 像素的画面太大，无法解码</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>已省略：%1，其中没有声音。</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>已省略：%1，因为 %2 只能容纳 %n 条音轨。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>已调整：为适应 %3，%1 从 %2 缩混为立体声。</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>已调整：为适应 %4，%1 以 %2 而非 %3 排列。</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>已调整：为适应 %4，%1 从 %2 Hz 重采样为 %3 Hz。</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>字幕流 %1（%2%3）</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>已省略：%1，因为 %2 不支持%3。</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>图形字幕</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>已省略：视频流 %1（%2）；只对第一个视频流加印。</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>已省略：附件 %1，因为 %2 不支持附件。</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>已省略：%3 不支持的数据流 %1（%2）。</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>已重新编码：%1，其最后一个数据包在输入中被截断（%2）；不再直接复制，而是去掉该数据包后重新编码。</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>已调整：%1 变为 %2 文本。</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>无法读取变体：</translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>变体中没有画面。</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>两个变体的画面在编解码器或时间基上不同。</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>无法写入容器“%1”：%2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>内存不足。</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>无法写入副本：</translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>变体 1 在变体 0 之前结束：两者不匹配。</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>两个变体的画面在 %1 秒处不匹配：它们的帧编码方式不同。</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>变体 0 结束后变体 1 仍在继续：两者不匹配。</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>无法读取输入：</translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>在程序文件夹和搜索路径中均未找到 ffmpeg。</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>未设置目标文件夹。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>目标文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>输出会覆盖输入文件。</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>未知的输出格式“%1”。</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>该行已移除</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
开始处理...
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>无法启动 ffmpeg：%1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>字体文件“%1”%2；文字将改用“%3”绘制。</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>无法作为字体读取</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg 崩溃了。</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出码 %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg 没有写出任何输出。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>处理成功完成。</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>未采用共享运行的结果（%1）；已单独重新生成。</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>处理失败：</translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>已拼合：%1 份副本由这两次编码逐段拼合而成。</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>每份副本单独编码：</translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>此文件只制作一份副本。</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>可见印记因收件人而异（其中含有收件人的字段，或沿每位收件人各自的路径移动）。</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>无法创建文件夹</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>文件中没有画面。</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>没有适用于该视频编码的解码器（%1）。</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>没有打开的文件。</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>视频在 %1 秒处没有画面。</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>滤镜图读取了不存在的输入：[%1]。</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>滤镜图有未使用的输出：[%1]。</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>滤镜图没有输出 [vout]。</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>滤镜图没有生成画面。</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>识别副本</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>视频：</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>视频 (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>收件人：</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>收件人 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>根据视频画面中隐藏的追踪标记，找出该视频是哪位收件人的副本。自制作副本以来，列表可能已增加条目或重新排序。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation>重要</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation>标志“%1”未注明其像素尺寸。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>标志“%1”不是可读的 SVG 文件。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>标志“%1”不存在。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>标志“%1”不是文件。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取标志“%1”：%2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>标志“%1”是损坏的 PNG 文件。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>标志“%1”既不是 PNG 文件也不是 SVG 文件。</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>不是普通文件：</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>第 %1 行不是选项（选项以 -- 开头）：%2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>无法读取输出：</translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>输出中没有画面。</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>输出时长 %1 秒，输入时长 %2 秒。</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>无法读取输入：</translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>输出的音轨 %1 在结尾处无法解码：%2。</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>无扩展名</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>已调整：%1 画面变为 %2，即 %3 的常用编码。</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>%1 文件不能由两次编码拼合。</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>%1 画面不能由两次编码拼合。</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>未知字段“{%1}”（请使用 %2）</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>名称模式为空</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>“{”缺少对应的“}”（要表示花括号请写“{{”）</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>“}”缺少对应的“{”（要表示花括号请写“}}”）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>文件名中不能包含“%1”</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>输出名称：%1...</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

无法使用：</translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>输出名称</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>输出文件的主文件名（不含扩展名）。字段：%1。
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>来自收件人列表：%1。
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>如果批次中另一个文件已使用该名称，则加上“ (2)”、“ (3)”……</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>无法在“%1”中创建文件：%2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>正在渲染…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>片段中的时间</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>添加视频以预览水印。</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>预览 - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>预览 - %1（%2 × %3）</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>预览画面</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>所选视频的一帧，带有将要加印的水印</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>高（接近原片）</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>紧凑（文件更小）</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>输出质量(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>%1 秒无进展</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>收件人文件“%1”%2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>为空：第一行必须是字段名，之后每行是一位收件人。</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>第 %1 行的右引号后还有文字。</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>第 %1 行的引号没有闭合。</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>第一行中字段 %1 没有名称。</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>字段“%1”重复出现。</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>列出了字段（%1）但没有收件人：请在第一行之后每位收件人添加一行。</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>收件人 %2 有 %1 个值，但第一行列出了 %3 个字段。</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>无法读取收件人文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>不使用收件人</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>收件人 (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>没有收件人：每个文件加印一次。导入第一行为字段名的 CSV 文件，即可为每位收件人加印一份副本。</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — 每个文件为每位收件人加印一次。可在文字和输出名称中以 %2 形式使用字段。</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>在每份副本中隐藏追踪标记</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>每份副本都带有观众看不见的标记，指明其收件人，即使副本经过重新编码、缩放或剪切也有效。可用“文件 &gt; 识别副本...”读取。标记使用 %1 中的追踪密钥制作：请备份该文件。</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>每份副本单独编码。</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>每份副本单独编码：文本中含有收件人的字段。</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>每份副本单独编码：%1 文件不能由两次编码拼合。</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>副本由拼合生成：每个文件编码两次，每份副本由这两次编码拼合而成，开销与复制文件大致相当。</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>视频帧率未知，因此无法绘制 {timecode}。</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>画面尺寸未知，因此无法布置移动的标志和文字。</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>无法测量文字：%1。</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>“%1”的速度必须是每秒移动画面宽度的百分比，大于 0 且不超过 1000。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>“%1”需要指定跳跃间隔秒数，至少 0.1（jump:5）。</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>未知的运动方式“%1”（请使用 none、bounce[:SPEED]、jump:SECONDS 或 scroll[:SPEED]）。</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>文件中没有可加印的画面。</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>无法读取标志 %1：%2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>未加载画面。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>字体文件“%1”%2；文字将改用“%3”绘制。</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>无法作为字体读取</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>不存在</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>文字中不能包含 NUL 字符。</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} 只能出现一次，且位于文字末尾。</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>水印样式</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>字号（像素，主窗口）</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>画面高度百分比：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>描边：</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>描边颜色：</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>底框</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>在文字后绘制底框</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>内边距：</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>边距：</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % 高度</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>只显示标志，不显示文字</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>运动与时间</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>弹跳</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳跃</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>运动：</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % 宽度/秒</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>跳跃间隔：</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>相同的种子会再次产生相同的位置</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>开头（秒或 h:mm:ss）</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>结尾</translation>
    </message>
    <message>
        <source>always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>显示起点：</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>直到：</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>每隔：</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>持续：</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>淡入淡出：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>名称或 #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>标志图像 (*.png *.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>描边颜色</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>底框颜色</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>标志文件</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>致谢...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>如何卸载...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>许可证...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到文件！</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>向列表添加文件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>预览水印</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>显示“关于”窗口</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>使用自己的 TrueType 字体文件</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>使用程序自带的字体</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>水印位置：</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>更改目标文件夹</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>无法保存收件人文件“%1”：%2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>目标文件夹“%1”不存在。

是否创建？</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>无法创建目标文件夹“%1”。</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>选择文件夹：</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>TrueType 字体 (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>无法将字体文件“%1”复制到字体文件夹“%2”：%3

将继续使用之前的字体。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>目标文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>停止批处理；正在编码的文件保持原样</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码中</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>正在编码第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>完成：%1 个成功</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>，%1 个出错</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>，%1 个已停止</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>批处理正在运行。要停止并退出吗？</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>水印样式：颜色、底框、描边、位置和标志</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>水印样式</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>大小随画面而定（水印样式）</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>添加文件(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>显示日志(&amp;L)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>在线帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>更新通知(&amp;U)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>发送反馈(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>打开输出文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>播放输出(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>预览(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>收件人(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>视频文件</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>要加印的文件及其状态。Delete 键移除所选行；菜单键打开该行的命令。</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>批处理进度</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>水印文字(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>更换字体(&amp;C)</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>默认字体(&amp;N)</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>字号(&amp;Z)：</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>输出(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>目标(&amp;D)：</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>水印样式(&amp;S)...</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>样式(&amp;Y)...</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>识别副本...</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 个正在编码，已完成 %2/%3</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>正在拼合 %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>我喜欢！</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>我不喜欢！</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>非常感谢您的反馈。</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>您喜欢或不喜欢哪些方面？</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>附上我的电子邮件：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>%1 反馈</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>电子邮件地址无效！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>已收到您的反馈。<byte value="xd"/><byte value="xd"/>谢谢！</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>出现问题，您的反馈未能送达。<byte value="xd"/><byte value="xd"/>请稍后再试。</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>无法用字体“%1”绘制文字</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>文件中没有画面。</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>%1x%2 像素的画面太大，无法解码</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>没有适用于该画面编解码器（%1）的解码器。</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>文件中没有任何画面能够解码。</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>文件中没有任何画面能够解码：%1。</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>没有此标记的副本也同样吻合的概率：%1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>%2 个槽位中有 %1 个吻合</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>最接近：%1；%2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>没有能读取的槽位</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>其中没有追踪密钥（%1 位十六进制数字）</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>无法读取追踪密钥 %1：%2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>无法使用追踪密钥 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>无法创建追踪密钥所在的文件夹 %1。</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>无法写入追踪密钥 %1：%2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>点击下载 %1 %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>视频文件 (%1);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>监视文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>无法创建文件夹“%1”</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>无法将“%1”移到“%2”：%3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>无法将“%1”记录为已完成：%2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>无法将“%1”记录为失败：%2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>运行已先被停止</translation>
    </message>
</context>
</TS>
