<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>行が削除されました</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>ユーザーが停止しました</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>名前のパターン「%1」は使用できません: %2。</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>処理に失敗しました: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>処理済み: 「%1」は完成しています。</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>名前を変更しました: 「%2」は%3のため、出力は「%1」です。</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>入力ファイルそのもの</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>このバッチの前のファイルの出力</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>リスト内の別のファイル</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto には SLURM_ARRAY_TASK_ID と SLURM_ARRAY_TASK_COUNT が必要です（Slurm の配列タスクとして実行するか、--shard K/N を指定してください）。</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto は %2 個中 %1 番の配列タスク（%3 より）を使用できません: --array=0-%4 のように連続したタスク番号で配列を投入してください。</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard には 0 &lt;= K &lt; N の K/N または auto を指定してください（「%1」は使用できません）。</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>ファイル %1/%2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>レポート「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>%1 とそのサブフォルダーを監視しています。透かし入りのコピーは %2 に保存されます。</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>%1 を監視しています。透かし入りのコピーは %2 に保存されます。</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>システムは %1 の変更を通知しません。そこに届いたファイルは --poll でのみ検出されます。</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>各動画 FILE のすべてのフレームに 1 行のテキストを入れ、入力ファイル名と形式の拡張子で保存先フォルダーに書き出します。</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>透かしのテキスト。</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>TrueType フォントファイル（既定: プログラムのデータフォルダーの Font.ttf）。</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>フォントサイズ。ピクセルで 1〜9999、または画面の高さの N% で 0.5%〜50%（既定: 24）。</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left、top-right、bottom-left、bottom-right のいずれか。</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left、top、top-right、left、center、right、bottom-left、bottom、bottom-right のいずれか（既定: top-left）。</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>テキストの色: 色の名前または #RRGGBB（既定: black）。</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>テキストの不透明度、0〜100（既定: 100）。</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>テキストの背後に背景ボックスを描く: on または off（既定: on）。</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>ボックスの色: 色の名前または #RRGGBB（既定: white）。</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>ボックスの不透明度、0〜100（既定: 100）。</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>ボックス内のテキスト周囲の余白（ピクセル、既定: 0）。</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>文字の縁取りの幅（ピクセル、既定: 0）。</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>縁取りの色: 色の名前または #RRGGBB（既定: black）。</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>画面の端からの距離（ピクセル、既定: 1）。</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>テキストの横に描く PNG または SVG のロゴ（テキストが空のときはロゴのみ）。</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>画面の高さに対するロゴの高さの割合（%）、0.5〜100（既定: 10）。</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>ロゴの不透明度、0〜100（既定: 100）。</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>透かしの位置から始まる動き方: none（動かない）、bounce[:SPEED]（漂いながら余白で跳ね返る）、jump:SECONDS（SECONDS 秒ごとに別の場所へ移る）、scroll[:SPEED]（その行を右から左へ流れる）。SPEED は 1 秒あたりの画面幅に対する割合（%）です（既定: 10）。</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>移動先を決める整数。同じシードなら同じ経路になります（既定: 1）。</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>この時刻から透かしを表示します（秒または hh:mm:ss）。</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>この時刻まで透かしを表示します（秒または hh:mm:ss）。</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>PERIOD（秒または hh:mm:ss）ごとに 1 回、毎回 --show-for の間だけ透かしを表示します。</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>--show-every による各表示の長さ。</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>表示のたびにこの秒数をかけて透かしをフェードイン・フェードアウトします（既定: 0）。</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1（既定: mkv）。same は各ファイルのコンテナーと映像コーデックをそのまま使います。</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>この CSV ファイルの受取人ごとに各ファイルのコピーを作成します。1 行目はフィールド名、以降の各行が 1 人の受取人です。各フィールドはテキストと出力名で {フィールド} として使えます。フィールドを含まない出力名には「 - {最初のフィールド}」が付きます。</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>--recipients 使用時: 1 回のデコードから 1 回のエンコーダー実行で作るコピーの数。1 なら各コピーを個別に実行します（既定: %1）。</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>保存先フォルダー（既定: 現在のフォルダー）。</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>同時にエンコードするファイル数、または auto（プロセッサーコアごとに 1 つ、最大 %1、既定: auto）。</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high（元に近い画質）または compact（小さいファイル）（既定: high）。</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>エンコーダーのログをこのファイルに書き込みます。</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>このファイルに列挙されたファイルも処理します。1 行に 1 パス（「-」は標準入力）。</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>並べ替えた入力を N 分割したうちの K 番目だけを処理します（0 &lt;= K &lt; N）。「auto」は Slurm の配列タスクから K と N を取得します。</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>出力がすでに完成しているファイルはそのままにします。</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>ファイルが終わるたびにこのファイルへ JSON を 1 行追記します（複数の実行で共有できます）。</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>この秒数のあいだ進まないファイルをエラーで終了します。0 なら終了しません（既定: %1）。</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>FILE の代わりに、このフォルダーの動画と後から届く動画を、停止するまですべて処理します。</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>--watch 使用時: サブフォルダーも監視します。</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>--watch 使用時: ファイルを処理対象にするまでに、サイズと時刻が変わらない状態が続くべき時間（既定: 5）。</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>--watch 使用時: 通知を送らない共有フォルダーのため、この間隔でフォルダー全体も確認します。</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>--watch 使用時: 「OK」の後、元のファイルをそこへ移動します。</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>--watch 使用時: 「Error」の後、元のファイルを NAME.error.txt とともにそこへ移動します。</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>コマンドラインのオプションより先に、このファイルからオプションを 1 行に 1 つずつ読み込みます（「--text こんにちは」）。</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>透かしを入れる動画ファイル。</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>オプションファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>オプションファイル「%1」: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>オプションファイル「%1」が別のオプションファイルを指定しています。</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text「%1」: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>割合で指定する --size は 0.5%〜50% にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size は 1〜9999 の整数か割合にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>不明な隅「%1」です（top-left、top-right、bottom-left、bottom-right のいずれかを使用してください）。</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>不明な位置「%1」です（top-left、top、top-right、left、center、right、bottom-left、bottom、bottom-right のいずれかを使用してください）。</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 は色の名前か #RRGGBB にしてください（「%2」は使用できません）。</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 は 0〜100 の数値にしてください（「%2」は使用できません）。</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 は 0〜9999 の整数ピクセルにしてください（「%2」は使用できません）。</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box は on か off にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size は 0.5〜100 にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed は 0〜4294967295 の整数にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 は秒または hh:mm:ss の時間にしてください（「%2」は使用できません）。</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every と --show-for は一緒に指定してください。</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for は 0 より大きく、--show-every 以下にしてください。</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until は --show-from より後にしてください。</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>不明な形式「%1」です（%2 を使用してください）。</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>受取人のフィールド「%1」は入力ファイル自身の {%1} に隠れています。使うには列の名前を変更してください。</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name「%1」: %2。</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>不明な画質「%1」です（high または compact を使用してください）。</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>保存先フォルダー「%1」が存在しません。</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>フォントファイル「%1」が存在しません。</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs は auto か 1 以上の整数にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run は 1〜64 の整数にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall は 0〜86400 の整数秒にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch では FILE、--from、--shard は使えません。フォルダーに届いたファイルを処理します。</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch には、透かし入りのコピーの保存先となる --dest が必要です。</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>監視フォルダー「%1」が存在しません。</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle は 0〜86400 の秒数にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll は 0.1〜86400 の秒数にしてください（「%1」は使用できません）。</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>フォルダー「%1」の中に監視フォルダー「%2」を置くことはできません。</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>リスト「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>動画ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>ログ「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>追跡キーがまだなかったため新しく作成しました。このキーではまだマークを付けていません。</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>出力ファイルの拡張子より前の名前。フィールド %1 を使えます。--recipients 使用時はリストのフィールドも使えます（既定: {name}）。バッチ内の別のファイルがすでに書き込む名前や、リスト内のファイルがすでに持つ名前には、拡張子の前に「 (2)」「 (3)」... が付きます。</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>--recipients 使用時: 各コピーの映像に、受取人を --identify に示す隠しマークを埋め込みます。コピーが再エンコード、拡大縮小、カットされても残ります。</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>隠しマークの作成と読み取りに使うキー（既定: %1。初回使用時に作成）。バックアップしてください。これがないとマークを読み取れません。</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>スタンプを押す代わりに、隠しマークからこの動画が --recipients のどの受取人のコピーかを示します。見つからない場合は「no trace mark found」を出力して 1 で終了します。</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify には、コピーを作成したときのリスト --recipients が必要です。</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify には FILE、--watch、--trace を指定できません。</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key は --trace または --identify と一緒に使います。</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace には --recipients が必要です。マークは受取人を示すためのものです。</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>新しい追跡キー %1 を作成しました。バックアップしてください。これがないとマークを読み取れません。</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>先に実行が停止されました</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>--trace 使用時: on（既定）は形式が対応していれば、ファイルの 2 回のエンコードからコピーを組み立てます。off はコピーごとにエンコードします。</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble には on か off を指定してください。「%1」は使えません。</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>音声トラック %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>調整: %1 を %4 で扱える %2（%3）にします。</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>フレームを複製</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>フレームを間引き</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>調整: %3 に合わせて映像形式 %1 を %2 にします。</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>調整: 映像サイズ %1x%2 を %3x%4 に余白で拡張します。</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>調整: %1 に、%3 が「%4」に使うコード「%2」を付けます。</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>映像ストリームがありません</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>%1x%2 ピクセルの映像は大きすぎてデコードできません</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>除外: %1（音声がありません）。</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>除外: %1（%2 に入る音声トラックは %n 本までです）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>調整: %3 に合わせて %1 を %2 からステレオにダウンミックスします。</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>調整: %4 に合わせて %1 を %3 ではなく %2 の配置にします。</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>調整: %4 に合わせて %1 を %2 Hz から %3 Hz にリサンプリングします。</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>字幕ストリーム %1（%2%3）</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>除外: %1（%2 は%3に対応していません）。</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>画像字幕</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>除外: 映像ストリーム %1（%2）。透かしは最初の映像にのみ入ります。</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>除外: 添付ファイル %1（%2 は添付ファイルに対応していません）。</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>除外: データストリーム %1（%2）。%3 は対応していません。</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>再エンコード: %1 は入力内で最後のパケットが途切れている（%2）ため、コピーせずにそのパケットを除いてエンコードし直します。</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>調整: %1 を %2 テキストにします。</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>バリアントを読み取れません: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>バリアントに映像がありません。</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>2 つのバリアントの映像でコーデックまたはタイムベースが異なります。</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>コンテナー「%1」を書き込めません: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>コピーを書き込めません: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>バリアント 1 がバリアント 0 より先に終わっています。2 つは一致しません。</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>2 つのバリアントの映像が %1 秒の位置で一致しません。フレームのエンコード方法が異なります。</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>バリアント 0 の終了後もバリアント 1 が続いています。2 つは一致しません。</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>入力ファイルを読み込めません: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>プログラムフォルダーにも検索パスにも ffmpeg が見つかりません。</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>保存先フォルダーが設定されていません。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>保存先フォルダー「%1」が存在しません。</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>出力が入力ファイルを上書きしてしまいます。</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>不明な出力形式「%1」です。</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>行が削除されました</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
処理を開始します...
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg を起動できませんでした: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>フォントファイル「%1」は%2。テキストは代わりに「%3」で描かれてしまいます。</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>フォントとして読み込めません</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg がクラッシュしました。</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg は何も出力しませんでした。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>処理が正常に完了しました。</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>共有実行の結果は使わず（%1）、個別に作り直しました。</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>処理に失敗しました: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>組み立て: %1 個のコピーをこの 2 つのエンコードから区間ごとに組み立てます。</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>コピーごとにエンコードします: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>このファイルのコピーは1つだけ作られます。</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>表示される透かしが受取人ごとに異なります（受取人のフィールドを含むか、受取人ごとの経路で動きます）。</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>フォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>ファイルに映像がありません。</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>映像コーデック（%1）のデコーダーがありません。</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>ファイルが開かれていません。</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>動画の %1 秒の位置に映像がありません。</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>フィルターグラフが存在しない入力を読んでいます: [%1]。</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>フィルターグラフに使われていない出力があります: [%1]。</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>フィルターグラフに出力 [vout] がありません。</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>フィルターグラフから映像が得られませんでした。</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>コピーの特定</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>動画:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>動画 (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>受取人:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>受取人 (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>特定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>映像に隠された追跡マークから、動画がどの受取人のコピーかを示します。コピーの作成後にリストが増えたり並べ替えられたりしていてもかまいません。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み取り中...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み取れません: %2</translation>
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
        <translation>ロゴ「%1」にはピクセル単位のサイズが記されていません。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>ロゴ「%1」は読み込める SVG ファイルではありません。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>ロゴ「%1」が存在しません。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>ロゴ「%1」はファイルではありません。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>ロゴ「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>ロゴ「%1」は壊れた PNG ファイルです。</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>ロゴ「%1」は PNG ファイルでも SVG ファイルでもありません。</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>通常のファイルではありません: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>%1 行目はオプションではありません（オプションは -- で始まります）: %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>出力を読み込めません: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>出力に映像がありません。</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>出力は %1 秒、入力は %2 秒です。</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>入力を読み込めません: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>出力の音声トラック %1 は末尾をデコードできません: %2。</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>拡張子なし</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>調整: %1 の映像を %3 で一般的なコーデック %2 にします。</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>%1 ファイルは 2 つのエンコードから組み立てられません。</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>%1 の映像は 2 つのエンコードから組み立てられません。</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>不明なフィールド「{%1}」（%2 を使用してください）</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>名前のパターンが空です</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>「{」に対応する「}」がありません（波かっこは「{{」と書きます）</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>「}」に対応する「{」がありません（波かっこは「}}」と書きます）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>「%1」はファイル名に使えません</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>出力名: %1...</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

使用できません: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>出力名</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>出力ファイルの拡張子より前の名前。フィールド: %1。
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>受取人リストから: %1。
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>バッチ内の別のファイルがすでに使う名前には「 (2)」「 (3)」... が付きます。</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>「%1」にファイルを作成できません: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>描画中…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>クリップ内の時間</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>透かしをプレビューするには動画を追加してください。</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>プレビュー - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>プレビュー - %1（%2 × %3）</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>プレビュー画像</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>選択した動画のフレームに、実際に入る透かしを重ねたもの</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>高画質（元に近い）</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>コンパクト（小さいファイル）</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>出力画質(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>%1 秒間進んでいません</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>受取人ファイル「%1」は%2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>空です。1 行目にフィールド名を、以降の各行に受取人を 1 人ずつ記してください。</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>%1 行目の閉じ引用符の後にテキストがあります。</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>%1 行目で開いた引用符が閉じられていません。</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>1 行目にフィールド %1 の名前がありません。</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>フィールド「%1」が 2 回あります。</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>フィールド（%1）はありますが受取人がいません。2 行目以降に受取人を 1 行ずつ追加してください。</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>受取人 %2 の値は %1 個ですが、1 行目のフィールドは %3 個です。</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>受取人ファイル「%1」を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>受取人</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>受取人なし</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>受取人 (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>受取人なし: 各ファイルに 1 回透かしを入れます。受取人ごとにコピーを作るには、1 行目にフィールド名がある CSV ファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — 各ファイルに受取人ごとに透かしを入れます。テキストと出力名ではフィールドを %2 として使えます。</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>各コピーに隠し追跡マークを入れる</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>各コピーには、視聴者には見えない、受取人を示すマークが入ります。コピーが再エンコード、拡大縮小、カットされても残ります。[ファイル] &gt; [コピーの特定...] で読み取れます。マークは %1 の追跡キーで作成されます。このファイルをバックアップしてください。</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>コピーごとにエンコードします。</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>コピーごとにエンコードします: テキストに受取人のフィールドが含まれています。</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>コピーごとにエンコードします: %1 ファイルは 2 つのエンコードから組み立てられません。</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>コピーは組み立てで作られます: 各ファイルを 2 回エンコードし、各コピーをその 2 つから組み立てます。費用はファイルのコピーとほぼ同じです。</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>動画のフレームレートが不明なため、{timecode} を描けません。</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>映像のサイズが不明なため、動くロゴとテキストを配置できません。</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>テキストの大きさを測れません: %1。</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>「%1」の速度は 1 秒あたりの画面幅に対する割合（%）で、0 より大きく 1000 以下にしてください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>「%1」には移動の間隔（秒、0.1 以上）が必要です（jump:5）。</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>不明な動き「%1」です（none、bounce[:SPEED]、jump:SECONDS、scroll[:SPEED] のいずれかを使用してください）。</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>ファイルに透かしを入れる映像がありません。</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>ロゴ %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>映像が読み込まれていません。</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>フォントファイル「%1」は%2。テキストは代わりに「%3」で描かれてしまいます。</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>フォントとして読み込めません</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>存在しません</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>テキストに NUL 文字は使えません。</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} はテキストの末尾に 1 回だけ置けます。</translation>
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
        <translation>中央</translation>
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
        <translation>透かしのスタイル</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>ピクセル指定（メインウィンドウ）</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>画面の高さに対する割合:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>縁取り:</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>縁取りの色:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>テキストの背後にボックスを描く</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>余白:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>マージン:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> %（高さ比）</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>テキストなしでロゴのみ</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>動きとタイミング</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>バウンド</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>動き:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> %（幅比）/秒</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>ジャンプ間隔:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>同じシードなら同じ場所が再現されます</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>先頭（秒または h:mm:ss）</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>末尾</translation>
    </message>
    <message>
        <source>always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>表示開始:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>表示時間:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>フェード:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>名前または #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>ロゴ画像 (*.png *.svg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>テキストの色</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>縁取りの色</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>ボックスの色</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>ロゴファイル</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>クレジット...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>アンインストール方法...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>ライセンス...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>プログラムのアイコン</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>リストにファイルを追加します</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>透かしをプレビューします</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ご意見</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>ご意見を送信します</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>バージョン情報を表示します</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>お手持ちの TrueType フォントファイルを使います</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>プログラム付属のフォントを使います</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>透かしの位置:</translation>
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
        <translation>保存先フォルダーを変更</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>受取人ファイル「%1」を保存できません: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>保存先フォルダー「%1」が存在しません。

作成しますか?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>保存先フォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>フォルダーを選択:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>TrueType フォント (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>フォントファイル「%1」をフォントフォルダー「%2」にコピーできませんでした: %3

以前のフォントを引き続き使用します。</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>保存先フォルダー「%1」が存在しません。</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>バッチを停止します。エンコード中のファイルは元のまま残ります</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード中</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>ファイル %1/%2 をエンコード中</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>完了: 成功 %1</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>、エラー %1</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>、停止 %1</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>バッチを実行中です。停止して終了しますか?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>透かしのスタイル: 色、ボックス、縁取り、位置、ロゴ</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>透かしのスタイル</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>サイズは映像に合わせて決まります（透かしのスタイル）</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>ファイルを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>ログを表示(&amp;L)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>オンラインヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>更新の通知(&amp;U)</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>ご意見を送信(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>出力フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>出力を再生(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>プレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>受取人(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>透かしを入れるファイルとその状態。Delete キーで選択した行を削除し、メニューキーで行のコマンドを開きます。</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>バッチの進行状況</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>透かしテキスト(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>フォント変更(&amp;C)</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>既定フォント(&amp;N)</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>サイズ(&amp;Z):</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>出力形式(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>保存先(&amp;D):</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>透かしのスタイル(&amp;S)...</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>スタイル(&amp;Y)...</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>コピーの特定...</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 件エンコード中、%3 件中 %2 件完了</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>組み立て中 %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>気に入った！</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>気に入らない！</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>ご意見をお寄せいただけると幸いです。</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>どんな点が良かった、または良くなかったですか?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>メールアドレスを添える:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>%1 へのご意見</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>メールアドレスが正しくありません。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送信完了</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>ご意見を受け付けました。<byte value="xd"/><byte value="xd"/>ありがとうございました。</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>問題が発生したため、ご意見を送信できませんでした。<byte value="xd"/><byte value="xd"/>後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>メモリ不足です</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>フォント「%1」ではテキストを描けません</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>ファイルに映像がありません。</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>%1x%2 ピクセルの映像は大きすぎてデコードできません</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>映像のコーデック（%1）に対応するデコーダーがありません。</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>ファイルの映像を 1 枚もデコードできませんでした。</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>ファイルの映像を 1 枚もデコードできませんでした: %1。</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>このマークのないコピーが同じように一致する確率: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>%2 スロット中 %1 個が一致</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>最良: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>読み取れたスロットはありません</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>追跡キーが含まれていません（16 進数 %1 桁）</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>追跡キー %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>追跡キー %1 は使用できません: %2。</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>追跡キー用のフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>追跡キー %1 を書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>更新があります</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>クリックして %1 %2 をダウンロード</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>動画ファイル (%1);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>フォルダー「%1」を作成できません。</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>監視フォルダー「%1」が存在しません。</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>フォルダー「%1」を作成できません</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>「%1」を「%2」に移動できません: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>「%1」を完了として記録できません: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>「%1」を失敗として記録できません: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>先に実行が停止されました</translation>
    </message>
</context>
</TS>
