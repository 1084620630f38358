<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is another file of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1 (default: {name}). A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
