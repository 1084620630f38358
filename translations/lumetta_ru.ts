<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>строка удалена</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>остановлено пользователем</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>Шаблон имени «%1» нельзя использовать: %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Ошибка обработки: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Уже готово: «%1» завершён.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Переименовано: выходной файл — «%1», так как «%2» — это %3.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>сам исходный файл</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>результат предыдущего файла этого пакета</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>другой файл из списка</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>для --shard auto нужны SLURM_ARRAY_TASK_ID и SLURM_ARRAY_TASK_COUNT (запустите как задачу массива Slurm или укажите --shard K/N).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto не может использовать задачу %1 из %2 (из %3): отправьте массив с последовательными номерами задач, например --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard должно быть K/N при 0 &lt;= K &lt; N или auto, а не «%1».</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Подробнее: «%1 --help».</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>файл %1 из %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>не удаётся записать отчёт «%1»: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>Отслеживается %1 и его подпапки; копии с водяным знаком сохраняются в %2.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>Отслеживается %1; копии с водяным знаком сохраняются в %2.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>система не присылает уведомлений для %1; новые файлы там заметит только --poll.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Наносит строку текста на каждый кадр каждого видео FILE и записывает результат в папку назначения под именем исходного файла с расширением формата.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>Текст водяного знака.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>Файл шрифта TrueType (по умолчанию: Font.ttf из папки данных программы).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Размер шрифта в пикселях, от 1 до 9999, или N% высоты кадра, от 0,5% до 50% (по умолчанию: 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left или bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom или bottom-right (по умолчанию: top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Цвет текста: название цвета или #RRGGBB (по умолчанию: black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Непрозрачность текста, от 0 до 100 (по умолчанию: 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Рисовать подложку под текстом: on или off (по умолчанию: on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Цвет подложки: название цвета или #RRGGBB (по умолчанию: white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Непрозрачность подложки, от 0 до 100 (по умолчанию: 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Отступ вокруг текста внутри подложки, в пикселях (по умолчанию: 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Толщина обводки букв, в пикселях (по умолчанию: 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Цвет обводки: название цвета или #RRGGBB (по умолчанию: black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Расстояние от краёв кадра в пикселях (по умолчанию: 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Логотип PNG или SVG рядом с текстом (один, если текст пуст).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Высота логотипа в процентах от высоты кадра, от 0,5 до 100 (по умолчанию: 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Непрозрачность логотипа, от 0 до 100 (по умолчанию: 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>Как знак движется от своей позиции: none; bounce[:SPEED] — плывёт и отскакивает от полей; jump:SECONDS — перескакивает на новое место каждые SECONDS секунд; scroll[:SPEED] — бежит справа налево по своей строке. SPEED — в процентах ширины кадра в секунду (по умолчанию: 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Целое число, из которого выбираются места прыжков; одно и то же зерно даёт один и тот же путь (по умолчанию: 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>Показывать знак начиная с этого момента (секунды или hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>Показывать знак до этого момента (секунды или hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>Показывать знак раз в PERIOD (секунды или hh:mm:ss), каждый раз на --show-for.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>Длительность каждого появления при --show-every.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>Плавно проявлять и скрывать знак за столько секунд при каждом появлении (по умолчанию: 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (по умолчанию: mkv); same сохраняет контейнер и видеокодек каждого файла.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Сделать копию каждого файла для каждого получателя из этого CSV-файла: первая строка называет поля, каждая следующая — получатель. Любое поле можно вставить в текст и в имя выходного файла как {поле}; к имени без полей добавляется « - {первое поле}».</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>С --recipients: сколько копий одного файла делает один запуск кодировщика из одного декодирования; 1 — каждая копия в отдельном запуске (по умолчанию: %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Папка назначения (по умолчанию: текущая папка).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Сколько файлов кодировать одновременно, или auto: по одному на ядро процессора, не более %1 (по умолчанию: auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (близко к исходнику) или compact (файлы меньше) (по умолчанию: high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Записывать журнал кодировщика в этот файл.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Обработать также файлы из этого списка, по одному пути в строке («-»: стандартный ввод).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Взять только часть K из N отсортированных входных файлов (0 &lt;= K &lt; N); «auto» берёт K и N из задачи массива Slurm.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Не трогать файл, результат которого уже готов.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Дописывать в этот файл строку JSON по каждому завершённому файлу (файл могут делить несколько запусков).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Завершать файл с ошибкой, если нет прогресса столько секунд; 0 — никогда (по умолчанию: %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>Вместо FILE обрабатывать каждое видео в этой папке и каждое, что появится в ней позже, до остановки.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>С --watch: отслеживать и подпапки.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>С --watch: сколько времени размер и время файла должны не меняться, прежде чем он будет взят (по умолчанию: 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>С --watch: также просматривать всю папку с таким интервалом — для сетевых ресурсов без уведомлений.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>С --watch: перемещать туда каждый исходный файл после «OK».</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>С --watch: перемещать туда каждый исходный файл после «Error», с NAME.error.txt рядом.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Читать параметры из этого файла, по одному в строке («--text Привет»), до параметров командной строки.</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>Видеофайлы для обработки.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать файл параметров «%1»: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>файл параметров «%1»: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>файл параметров «%1» ссылается на другой файл параметров.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text «%1»: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>--size в процентах должен быть от 0,5% до 50%, а не «%1».</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size должен быть целым числом от 1 до 9999 или процентом, а не «%1».</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>неизвестный угол «%1» (используйте top-left, top-right, bottom-left или bottom-right).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>неизвестная позиция «%1» (используйте top-left, top, top-right, left, center, right, bottom-left, bottom или bottom-right).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 должен быть названием цвета или #RRGGBB, а не «%2».</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 должен быть числом от 0 до 100, а не «%2».</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 должен быть целым числом пикселей от 0 до 9999, а не «%2».</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box должен быть on или off, а не «%1».</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size должен быть от 0,5 до 100, а не «%1».</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed должен быть целым числом от 0 до 4294967295, а не «%1».</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 должен быть временем в секундах или hh:mm:ss, а не «%2».</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every и --show-for указываются вместе.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for должен быть больше 0 и не больше --show-every.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until должен быть позже --show-from.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>неизвестный формат «%1» (используйте %2).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>поле получателей «%1» перекрыто собственным {%1} входного файла; переименуйте столбец, чтобы использовать его.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name «%1»: %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>неизвестное качество «%1» (используйте high или compact).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>папка назначения «%1» не существует.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>файл шрифта «%1» не существует.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs должен быть auto или целым числом не меньше 1, а не «%1».</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run должен быть целым числом от 1 до 64, а не «%1».</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall должен быть целым числом секунд от 0 до 86400, а не «%1».</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch не принимает FILE, --from и --shard: он берёт то, что появляется в его папке.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>для --watch нужен --dest — папка для копий с водяным знаком.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>отслеживаемая папка «%1» не существует.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle должен быть числом секунд от 0 до 86400, а не «%1».</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll должен быть числом секунд от 0,1 до 86400, а не «%1».</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>папка «%1» не должна содержать отслеживаемую папку «%2».</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>не удаётся прочитать список «%1»: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>не указан ни один видеофайл.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>не удаётся записать журнал «%1»: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>ключа отслеживания ещё не было; создан новый, и им ещё не поставлено ни одной метки.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>Имя выходного файла без расширения, с полями %1, а с --recipients — и с полями списка (по умолчанию: {name}). Имя, которое уже записывает другой файл пакета или которое носит файл из списка, получает « (2)», « (3)», ... перед расширением.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>С --recipients: скрыть в изображении каждой копии метку, по которой --identify называет её получателя, даже если копию перекодировали, масштабировали или обрезали.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>Ключ, которым ставятся и читаются скрытые метки (по умолчанию: %1, создаётся при первом использовании). Сохраните его резервную копию: без него ни одну метку не прочитать.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>Вместо нанесения штампа назвать получателя из --recipients, чьей копией является это видео, по его скрытой метке; завершается с кодом 1 и «no trace mark found», если никто не назван.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify требует --recipients — списка, для которого делались копии.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify не принимает ФАЙЛ, --watch и --trace.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key используется вместе с --trace или --identify.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace требует --recipients: метка называет получателя.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>создан новый ключ отслеживания, %1; сохраните его резервную копию: без него ни одну метку не прочитать.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>запуск был остановлен раньше</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>С --trace: on (по умолчанию) собирает копии файла из двух его кодирований, если формат это позволяет; off кодирует каждую копию.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble должен быть on или off, а не «%1».</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>звуковая дорожка %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Изменено: %1 становится %2 (%3), что поддерживает %4.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>кадры повторяются</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>кадры пропускаются</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Изменено: формат изображения %1 становится %2 для %3.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Изменено: размер кадра %1x%2 дополнен до %3x%4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Изменено: %1 помечается как «%2» — код, который %3 знает для «%4».</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>нет видеопотока</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>изображение %1x%2 пикселей слишком велико для декодирования</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Пропущено: %1, в ней нет звука.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Пропущено: %1, так как %2 вмещает %n звуковую дорожку.</numerusform>
            <numerusform>Пропущено: %1, так как %2 вмещает %n звуковые дорожки.</numerusform>
            <numerusform>Пропущено: %1, так как %2 вмещает %n звуковых дорожек.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Изменено: %1 сведена из %2 в стерео для %3.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Изменено: %1 раскладывается как %2 вместо %3 для %4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Изменено: %1 передискретизирована с %2 Гц на %3 Гц для %4.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>поток субтитров %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Пропущено: %1, так как %2 не поддерживает %3.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>графические субтитры</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>субтитры</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Пропущено: видеопоток %1 (%2); знак наносится только на первый.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Пропущено: вложение %1, так как %2 не поддерживает вложения.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Пропущено: поток данных %1 (%2), который %3 не поддерживает.</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Перекодировано: %1, последний пакет которой обрезан во входном файле (%2); вместо копирования она кодируется заново без него.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Изменено: %1 становится текстом %2.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>Не удаётся прочитать вариант: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>В варианте нет изображения.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>Изображения двух вариантов различаются кодеком или базой времени.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удаётся записать контейнер «%1»: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>Не удаётся записать копию: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>Вариант 1 заканчивается раньше варианта 0: они не совпадают.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>Изображения двух вариантов не совпадают на %1 с: их кадры закодированы по-разному.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>Вариант 1 продолжается после окончания варианта 0: они не совпадают.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>его не существует</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>не удаётся прочитать исходный файл: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>ffmpeg не найден ни в папке программы, ни в путях поиска.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>Папка назначения не задана.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>Папка назначения «%1» не существует.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>Результат заменил бы исходный файл.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Неизвестный выходной формат «%1».</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>строка удалена</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
Начало обработки...
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>не удалось запустить ffmpeg: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Файл шрифта «%1» %2; текст был бы нарисован шрифтом «%3».</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>не читается как шрифт</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg аварийно завершился.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>код завершения %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg ничего не записал.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>Обработка успешно завершена.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>Не взято из общего запуска (%1); сделано заново отдельно.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Ошибка обработки: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Сборка: копии (%1) собираются из этих двух кодирований отрезок за отрезком.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Каждая копия кодируется: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>из этого файла делается только одна копия.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>видимый водяной знак у каждого получателя свой (он называет поле получателя или движется по собственному пути каждого получателя).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>не удаётся создать папку</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>В файле нет изображения.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Нет декодера для видеокодека (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Файл не открыт.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>В видео нет кадра на %1 с.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>Граф фильтров читает несуществующий вход: [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>В графе фильтров не используется выход: [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>У графа фильтров нет выхода [vout].</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>Граф фильтров не выдал изображения.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Определить копию</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Видео:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Видео (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Получатели:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Получатели (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Определить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Называет получателя, чьей копией является видео, по скрытой метке отслеживания в его изображении. Список мог пополниться или быть переупорядочен после того, как копии были сделаны.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Чтение...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation>ВАЖНО</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation>Логотип «%1» не указывает свой размер в пикселях.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>Логотип «%1» — не читаемый файл SVG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Логотип «%1» не существует.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>Логотип «%1» — не файл.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Не удаётся прочитать логотип «%1»: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>Логотип «%1» — повреждённый файл PNG.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>Логотип «%1» — не файл PNG и не SVG.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>не обычный файл: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>строка %1 — не параметр (параметры начинаются с --): %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>Не удаётся прочитать результат: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>В результате нет изображения.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>Результат длится %1 с, исходный файл — %2 с.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>Не удаётся прочитать исходный файл: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>Звуковая дорожка %1 результата не декодируется до конца: %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>без расширения</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Изменено: изображение %1 становится %2 — обычным кодеком %3.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>Файлы %1 не собираются из двух кодирований.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>Изображения %1 не собираются из двух кодирований.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>неизвестное поле «{%1}» (используйте %2)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>шаблон имени пуст</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>«{» без парной «}» (чтобы получить скобку, пишите «{{»)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>«}» без парной «{» (чтобы получить скобку, пишите «}}»)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>символ «%1» недопустим в имени файла</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Имя результата: %1...</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

Нельзя использовать: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Имя результата</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>Имя выходного файла без расширения. Поля: %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>Из списка получателей: %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Имя, которое уже записывает другой файл пакета, получает « (2)», « (3)», ...</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать файл в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Отрисовка…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Момент в ролике</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Добавьте видео, чтобы увидеть водяной знак.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Просмотр - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Просмотр - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Кадр просмотра</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Кадр выбранного видео с водяным знаком в том виде, в каком он будет нанесён</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Высокое (близко к исходнику)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Компактное (файлы меньше)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>&amp;Качество результата</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>нет прогресса %1 с</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>Файл получателей «%1» %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>пуст: первая строка должна называть поля, а каждая следующая — получателя.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>содержит текст после закрывающей кавычки в строке %1.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>содержит кавычку, открытую в строке %1 и не закрытую.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>не содержит имени поля %1 в первой строке.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>дважды называет поле «%1».</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>называет поля (%1), но не содержит получателей: добавьте по строке на получателя после первой.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>содержит %1 значений для получателя %2, а первая строка называет %3 полей.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл получателей «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Импорт...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Без получателей</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Получатели (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Получателей нет: каждый файл обрабатывается один раз. Импортируйте CSV-файл, первая строка которого называет поля, чтобы сделать по копии на получателя.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — каждый файл обрабатывается по разу на получателя. Используйте поля в тексте и имени результата как %2.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Скрытая метка отслеживания в каждой копии</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Каждая копия несёт невидимую зрителю метку, которая называет её получателя, даже если копию перекодировали, масштабировали или обрезали. Её читает Файл &gt; Определить копию... Метка создаётся ключом отслеживания из %1: сохраните резервную копию этого файла.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Каждая копия кодируется.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Каждая копия кодируется: текст называет поле получателя.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Каждая копия кодируется: файлы %1 не собираются из двух кодирований.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>Копии собираются: каждый файл кодируется дважды, и каждая копия собирается из двух результатов — это стоит примерно столько же, сколько копирование файла.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>Частота кадров видео неизвестна, поэтому {timecode} нарисовать нельзя.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>Размер кадра неизвестен, поэтому движущиеся логотип и текст нельзя разместить.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>Не удаётся измерить текст: %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>скорость в «%1» должна быть процентом ширины кадра в секунду, больше 0 и не больше 1000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>для «%1» нужны секунды между прыжками, не меньше 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>неизвестное движение «%1» (используйте none, bounce[:SPEED], jump:SECONDS или scroll[:SPEED]).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>В файле нет изображения для водяного знака.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать логотип %1: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>Изображение не загружено.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Файл шрифта «%1» %2; текст был бы нарисован шрифтом «%3».</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>не читается как шрифт</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>Текст не может содержать символ NUL.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} может стоять только один раз, в конце текста.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Стиль водяного знака</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Размер в пикселях (главное окно)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Процент высоты кадра:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> пикс.</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Обводка:</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>Цвет обводки:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Подложка под текстом</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Отступ:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Место:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Поле:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % высоты</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Только логотип, без текста</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Движение и время</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Отскок</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Прыжки</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Бегущая строка</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Движение:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % ширины в секунду</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Прыжок каждые:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>Одно и то же зерно снова даёт те же места</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Зерно:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>начало (секунды или h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>конец</translation>
    </message>
    <message>
        <source>always</source>
        <translation>всегда</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Показ с:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Каждые:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>На:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Затухание:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>имя или #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Изображения логотипа (*.png *.svg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Цвет обводки</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Цвет подложки</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Файл логотипа</translation>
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
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Благодарности...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Как удалить...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Лицензия...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не найден!</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Добавить файлы в список</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Просмотр водяного знака</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Отзыв</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Показать окно «О программе»</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Видеофайл</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Использовать свой файл шрифта TrueType</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Использовать шрифт из комплекта программы</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Положение знака:</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Изменить папку назначения</translation>
    </message>
    <message>
        <source>START</source>
        <translation>СТАРТ</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>Не удаётся сохранить файл получателей «%1»: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>Папка назначения «%1» не существует.

Создать её?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>Не удалось создать папку назначения «%1».</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>Шрифт TrueType (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>Не удалось скопировать файл шрифта «%1» в папку шрифтов «%2»: %3

Остаётся прежний шрифт.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>Папка назначения «%1» не существует.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Остановить пакет; кодируемый файл останется как был</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Кодирование файла %1 из %2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Готово: успешно %1</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, с ошибкой %1</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, остановлено %1</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>Идёт обработка пакета. Остановить и выйти?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Стиль водяного знака: цвета, подложка, обводка, положение и логотип</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Стиль водяного знака</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>Размер зависит от кадра (Стиль водяного знака)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>&amp;Добавить файл...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Показать &amp;журнал</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Справка в интернете</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>Уведомления об &amp;обновлениях</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>Отправить о&amp;тзыв...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Открыть &amp;папку результата</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>&amp;Воспроизвести результат</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Просмотр...</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>П&amp;олучатели...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Видеофайлы</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>Файлы для обработки и их состояние. Delete удаляет выбранные строки; клавиша Меню открывает команды строки.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Ход обработки пакета</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>&amp;Текст знака:</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>Сменить &amp;шрифт</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>Шрифт по &amp;умолч.</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>&amp;Размер:</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>Ф&amp;ормат:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Папка:</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>&amp;Стиль водяного знака...</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>Сти&amp;ль...</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Определить копию...</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>кодируется: %1, готово %2 из %3</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>сборка %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>Нравится!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Не нравится!</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Нам очень важен ваш отзыв.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Что понравилось или не понравилось?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Указать мой e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Отзыв о %1</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Неверный адрес e-mail!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Ваш отзыв получен.<byte value="xd"/><byte value="xd"/>Спасибо!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Что-то пошло не так. Не удалось доставить ваш отзыв.<byte value="xd"/><byte value="xd"/>Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>текст нельзя нарисовать шрифтом «%1»</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>В файле нет изображения.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>изображение %1x%2 пикселей слишком велико для декодирования</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Нет декодера для кодека изображения (%1).</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>Не удалось декодировать ни одного кадра файла.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>Не удалось декодировать ни одного кадра файла: %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>вероятность того, что копия без этой метки тоже совпадёт: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>совпадающих позиций: %1 из %2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>лучший результат: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>не удалось прочитать ни одной позиции</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>в нём нет ключа отслеживания (шестнадцатеричных цифр: %1)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать ключ отслеживания %1: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>Ключ отслеживания %1 непригоден: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>Не удаётся создать папку %1 для ключа отслеживания.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>Не удаётся записать ключ отслеживания %1: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ЕСТЬ ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Нажмите, чтобы скачать %1 %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Видеофайлы (%1);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>отслеживаемая папка «%1» не существует.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>не удаётся создать папку «%1»</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>не удаётся переместить «%1» в «%2»: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>не удаётся отметить «%1» как готовый: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>не удаётся отметить «%1» как неудачный: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>запуск был остановлен раньше</translation>
    </message>
</context>
</TS>
