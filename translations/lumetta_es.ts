<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>se quitó la fila</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>detenido por el usuario</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>No se puede usar el patrón de nombre «%1»: %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Error en el procesamiento: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Ya hecho: «%1» está completo.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Renombrado: la salida es «%1», porque «%2» es %3.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>la propia entrada</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>la salida de un archivo anterior de este lote</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>otro archivo de la lista</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto necesita SLURM_ARRAY_TASK_ID y SLURM_ARRAY_TASK_COUNT (ejecútelo como tarea de un array de Slurm o indique --shard K/N).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto no puede usar la tarea %1 de %2 (de %3): envíe el array con números de tarea consecutivos, como --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard debe ser K/N con 0 &lt;= K &lt; N, o auto, no «%1».</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>archivo %1 de %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>no se puede escribir el informe «%1»: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>Vigilando %1 y sus subcarpetas; las copias marcadas van a %2.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>Vigilando %1; las copias marcadas van a %2.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>el sistema no envía avisos para %1; solo --poll ve lo que llega allí.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Estampa una línea de texto en cada fotograma de cada vídeo FILE y escribe el resultado en la carpeta de destino con el nombre de la entrada y la extensión del formato.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>El texto de la marca de agua.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>Archivo de fuente TrueType (predeterminado: Font.ttf de la carpeta de datos del programa).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Tamaño de fuente en píxeles, de 1 a 9999, o N% de la altura de la imagen, de 0,5% a 50% (predeterminado: 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left o bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom o bottom-right (predeterminado: top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Color del texto: un nombre de color o #RRGGBB (predeterminado: black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Opacidad del texto, de 0 a 100 (predeterminado: 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Dibujar un recuadro detrás del texto: on u off (predeterminado: on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Color del recuadro: un nombre de color o #RRGGBB (predeterminado: white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Opacidad del recuadro, de 0 a 100 (predeterminado: 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Espacio alrededor del texto dentro del recuadro, en píxeles (predeterminado: 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Grosor del contorno de las letras, en píxeles (predeterminado: 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Color del contorno: un nombre de color o #RRGGBB (predeterminado: black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Distancia a los bordes de la imagen en píxeles (predeterminado: 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Un logotipo PNG o SVG, dibujado junto al texto (solo, si el texto está vacío).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Altura del logotipo en porcentaje de la altura de la imagen, de 0,5 a 100 (predeterminado: 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Opacidad del logotipo, de 0 a 100 (predeterminado: 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>Cómo se mueve la marca desde su posición: none; bounce[:SPEED], se desplaza y rebota en los márgenes; jump:SECONDS, salta a otro sitio cada SECONDS segundos; scroll[:SPEED], se desplaza de derecha a izquierda por su fila. SPEED es un porcentaje del ancho de la imagen por segundo (predeterminado: 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Número entero del que se sacan los puntos de salto; la misma semilla da el mismo recorrido (predeterminado: 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>Mostrar la marca desde este momento (segundos o hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>Mostrar la marca hasta este momento (segundos o hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>Mostrar la marca una vez cada PERIOD (segundos o hh:mm:ss), durante --show-for cada vez.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>Cuánto dura cada aparición de --show-every.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>Fundido de entrada y salida de la marca durante estos segundos en cada aparición (predeterminado: 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (predeterminado: mkv); same conserva el contenedor y el códec de vídeo de cada archivo.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Hacer una copia de cada archivo por destinatario de este archivo CSV: su primera línea nombra los campos y cada línea siguiente es un destinatario. Cada campo puede aparecer en el texto y en el nombre de salida como {campo}; un nombre de salida sin ninguno recibe « - {primer campo}».</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>Con --recipients: cuántas copias de un archivo hace una pasada del codificador a partir de una sola decodificación; 1 hace cada una en su propia pasada (predeterminado: %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Carpeta de destino (predeterminado: la carpeta actual).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Cuántos archivos codificar a la vez, o auto: uno por núcleo de procesador, como máximo %1 (predeterminado: auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (cercana al original) o compact (archivos más pequeños) (predeterminado: high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Escribir el registro del codificador en este archivo.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Estampar también los archivos de esta lista, una ruta por línea («-»: entrada estándar).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Tomar solo la parte K de N de las entradas ordenadas (0 &lt;= K &lt; N); «auto» toma K y N de una tarea de array de Slurm.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Dejar tal cual un archivo cuya salida ya está completa.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Añadir a este archivo una línea JSON por archivo terminado (varias ejecuciones pueden compartirlo).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Terminar un archivo con error si no avanza durante estos segundos; 0 nunca (predeterminado: %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>En lugar de FILEs, estampar cada vídeo de esta carpeta y cada uno que llegue después, hasta que se detenga.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>Con --watch: vigilar también las subcarpetas.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>Con --watch: cuánto tiempo deben mantenerse el tamaño y la fecha de un archivo antes de tomarlo (predeterminado: 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>Con --watch: revisar también toda la carpeta con esta frecuencia, para recursos compartidos que no envían avisos.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>Con --watch: mover allí cada original tras «OK».</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>Con --watch: mover allí cada original tras «Error», con NAME.error.txt al lado.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Leer opciones de este archivo, una por línea («--text Hola mundo»), antes de las de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>Archivos de vídeo que estampar.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>no se puede leer el archivo de opciones «%1»: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>el archivo de opciones «%1»: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>el archivo de opciones «%1» nombra otro archivo de opciones.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text «%1»: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>--size en porcentaje debe estar entre 0,5% y 50%, no «%1».</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size debe ser un número entero de 1 a 9999 o un porcentaje, no «%1».</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>esquina desconocida «%1» (use top-left, top-right, bottom-left o bottom-right).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>posición desconocida «%1» (use top-left, top, top-right, left, center, right, bottom-left, bottom o bottom-right).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 debe ser un nombre de color o #RRGGBB, no «%2».</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 debe ser un número de 0 a 100, no «%2».</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 debe ser un número entero de píxeles de 0 a 9999, no «%2».</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box debe ser on u off, no «%1».</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size debe estar entre 0,5 y 100, no «%1».</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed debe ser un número entero de 0 a 4294967295, no «%1».</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 debe ser un tiempo en segundos o hh:mm:ss, no «%2».</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every y --show-for van juntos.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for debe ser mayor que 0 y como máximo --show-every.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until debe ir después de --show-from.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>formato desconocido «%1» (use %2).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>el campo de destinatario «%1» queda oculto por el {%1} propio de la entrada; cambie el nombre de la columna para usarlo.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name «%1»: %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>calidad desconocida «%1» (use high o compact).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>la carpeta de destino «%1» no existe.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>el archivo de fuente «%1» no existe.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs debe ser auto o un número entero de al menos 1, no «%1».</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run debe ser un número entero de 1 a 64, no «%1».</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall debe ser un número entero de segundos de 0 a 86400, no «%1».</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch no admite FILE, --from ni --shard: toma lo que llega a su carpeta.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch necesita --dest, la carpeta donde van las copias marcadas.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>la carpeta vigilada «%1» no existe.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle debe ser un número de segundos de 0 a 86400, no «%1».</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll debe ser un número de segundos de 0,1 a 86400, no «%1».</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>no se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>la carpeta «%1» no debe contener la carpeta vigilada «%2».</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>no se puede leer la lista «%1»: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>no se indicó ningún archivo de vídeo.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>no se puede escribir el registro «%1»: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>aún no había clave de rastreo; se creó una nueva, y todavía no ha puesto ninguna marca.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>El nombre de la salida antes de su extensión, con los campos %1 y, con --recipients, los de la lista (predeterminado: {name}). Un nombre que ya escribe otro archivo del lote, o que tiene un archivo de la lista, recibe « (2)», « (3)», … antes de su extensión.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>Con --recipients: ocultar en la imagen de cada copia una marca que nombra a su destinatario ante --identify, incluso después de recodificar, escalar o recortar la copia.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>La clave con la que se ponen y se leen las marcas ocultas (predeterminado: %1, creada en el primer uso). Haga una copia de seguridad: sin ella no se puede leer ninguna marca.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>En lugar de estampar, nombrar al destinatario de --recipients del que este vídeo es la copia, a partir de su marca oculta; termina con 1 y «no trace mark found» si no se nombra a ninguno.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify necesita --recipients, la lista para la que se hicieron las copias.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify no admite ARCHIVO, --watch ni --trace.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key va con --trace o --identify.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace necesita --recipients: la marca nombra a un destinatario.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>se creó una nueva clave de rastreo, %1; haga una copia de seguridad: sin ella no se puede leer ninguna marca.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>la ejecución se detuvo antes</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>Con --trace: on (predeterminado) monta las copias de un archivo a partir de dos codificaciones, si su formato lo permite; off codifica cada copia.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble debe ser on u off, no «%1».</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>pista de audio %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Adaptado: %1 pasa a ser %2 (%3), que %4 admite.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>fotogramas repetidos</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>fotogramas descartados</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Adaptado: el formato de imagen %1 pasa a ser %2 para %3.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Adaptado: el tamaño de imagen %1x%2 se rellena hasta %3x%4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Adaptado: %1 se etiqueta como «%2», el código que %3 conoce para «%4».</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>sin flujo de vídeo</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>la imagen de %1x%2 píxeles es demasiado grande para decodificarla</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Omitido: %1, que no contiene sonido.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Omitido: %1, porque %2 admite %n pista de audio.</numerusform>
            <numerusform>Omitido: %1, porque %2 admite %n pistas de audio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Adaptado: %1 se mezcla de %2 a estéreo para %3.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Adaptado: %1 se dispone como %2 en lugar de %3 para %4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Adaptado: %1 se remuestrea de %2 Hz a %3 Hz para %4.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>flujo de subtítulos %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Omitido: %1, porque %2 no admite %3.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>subtítulos de imagen</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>subtítulos</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Omitido: flujo de imagen %1 (%2); solo se estampa la primera imagen.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Omitido: adjunto %1, porque %2 no admite adjuntos.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Omitido: flujo de datos %1 (%2), que %3 no admite.</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Recodificado: %1, cuyo último paquete está cortado en la entrada (%2); se codifica de nuevo sin él en lugar de copiarse.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Adaptado: %1 pasa a ser texto %2.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>No se puede leer una variante: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>Una variante no contiene imagen.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>Las imágenes de las dos variantes difieren en el códec o la base de tiempo.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>No se puede escribir el contenedor «%1»: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>No se puede escribir la copia: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>La variante 1 termina antes que la variante 0: las dos no coinciden.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>Las imágenes de las dos variantes no coinciden en %1 s: sus fotogramas se codificaron de forma distinta.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>La variante 1 continúa después de terminar la variante 0: las dos no coinciden.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>no se puede leer la entrada: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>No se encontró ffmpeg en la carpeta del programa ni en la ruta de búsqueda.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>No hay ninguna carpeta de destino.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de destino «%1» no existe.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>La salida sustituiría al archivo de entrada.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Formato de salida desconocido «%1».</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>se quitó la fila</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
Iniciando el procesamiento…
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>No se pudo iniciar ffmpeg: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>El archivo de fuente «%1» %2; el texto se dibujaría con «%3» en su lugar.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>no se puede leer como fuente</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg se bloqueó.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg no escribió ninguna salida.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>Procesamiento completado correctamente.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>No se conservó de la pasada compartida (%1); se rehízo por separado.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Error en el procesamiento: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Montaje: %1 copias se montan tramo a tramo a partir de estas dos codificaciones.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Cada copia se codifica: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>se hace una sola copia de este archivo.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>la marca visible cambia de un destinatario a otro (nombra un campo del destinatario, o sigue un recorrido propio de cada uno).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>El archivo no contiene imagen.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>No hay decodificador para el códec de imagen (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>No hay ningún archivo abierto.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>El vídeo no tiene imagen en %1 s.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>El grafo de filtros lee una entrada que no existe: [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>El grafo de filtros deja una salida sin usar: [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>El grafo de filtros no tiene salida [vout].</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>El grafo de filtros no produjo ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Identificar una copia</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Vídeos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatarios:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinatarios (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Nombra al destinatario del que un vídeo es la copia, a partir de la marca de rastreo oculta en su imagen. La lista puede haber crecido o haberse reordenado desde que se hicieron las copias.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANTE</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation>El logotipo «%1» no indica su tamaño en píxeles.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>El logotipo «%1» no es un archivo SVG legible.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>El logotipo «%1» no existe.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>El logotipo «%1» no es un archivo.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el logotipo «%1»: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>El logotipo «%1» es un archivo PNG dañado.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>El logotipo «%1» no es un archivo PNG ni SVG.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>no es un archivo normal: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>la línea %1 no es una opción (empiezan por --): %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>No se puede leer la salida: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>La salida no contiene imagen.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>La salida dura %1 s; la entrada, %2 s.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>No se puede leer la entrada: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>La pista de audio %1 de la salida no se decodifica hasta el final: %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>sin extensión</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Adaptado: la imagen %1 pasa a ser %2, el códec habitual de %3.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>Los archivos %1 no se montan a partir de dos codificaciones.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>Las imágenes %1 no se montan a partir de dos codificaciones.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>campo desconocido «{%1}» (use %2)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>el patrón de nombre está vacío</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>una «{» sin su «}» (escriba «{{» para una llave)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>una «}» sin su «{» (escriba «}}» para una llave)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>«%1» no puede aparecer en un nombre de archivo</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Nombre de salida: %1…</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

No utilizable: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Nombre de salida</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>El nombre de la salida antes de su extensión. Campos: %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>De la lista de destinatarios: %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Un nombre que ya escribe otro archivo del lote recibe « (2)», « (3)», …</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>No se puede crear un archivo en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Generando…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Momento del clip</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Añada un vídeo para ver la vista previa de la marca de agua.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vista previa - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Vista previa - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagen de vista previa</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Un fotograma del vídeo seleccionado con la marca de agua tal como se estampará</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Alta (cercana al original)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Compacta (archivos más pequeños)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>&amp;Calidad de salida</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>sin avance durante %1 s</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>El archivo de destinatarios «%1» %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>está vacío: su primera línea debe nombrar los campos y cada línea siguiente es un destinatario.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>tiene texto tras unas comillas de cierre en la línea %1.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>tiene unas comillas abiertas en la línea %1 que nunca se cierran.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>no tiene nombre para el campo %1 en su primera línea.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>nombra dos veces el campo «%1».</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>nombra los campos (%1) pero ningún destinatario: añada una línea por destinatario después de la primera.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>tiene %1 valores para el destinatario %2, pero su primera línea nombra %3 campos.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo de destinatarios «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Sin destinatarios</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinatarios (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Sin destinatarios: cada archivo se estampa una vez. Importe un archivo CSV cuya primera línea nombre los campos para estampar una copia por destinatario.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — cada archivo se estampa una vez por destinatario. Use los campos en el texto y en el nombre de salida como %2.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Marca de rastreo oculta en cada copia</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Cada copia lleva una marca que ningún espectador ve y que nombra a su destinatario, incluso si la copia se recodifica, escala o recorta. Archivo &gt; Identificar una copia… la lee. Se crea con la clave de rastreo de %1: haga una copia de seguridad de ese archivo.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Cada copia se codifica.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Cada copia se codifica: el texto nombra un campo del destinatario.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Cada copia se codifica: los archivos %1 no se montan a partir de dos codificaciones.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>Las copias se montan: cada archivo se codifica dos veces y cada copia se monta a partir de las dos, lo que cuesta más o menos lo mismo que copiar el archivo.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>Se desconoce la velocidad de fotogramas del vídeo, así que no se puede dibujar {timecode}.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>Se desconoce el tamaño de la imagen, así que no se pueden colocar el logotipo y el texto en movimiento.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>No se puede medir el texto: %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>la velocidad de «%1» debe ser un porcentaje del ancho de la imagen por segundo, mayor que 0 y como máximo 1000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>«%1» necesita los segundos entre saltos, al menos 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>movimiento desconocido «%1» (use none, bounce[:SPEED], jump:SECONDS o scroll[:SPEED]).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>El archivo no contiene imagen que estampar.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>No se puede leer el logotipo %1: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>No hay ninguna imagen cargada.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>El archivo de fuente «%1» %2; el texto se dibujaría con «%3» en su lugar.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>no se puede leer como fuente</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>El texto no puede contener un carácter NUL.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} solo puede aparecer una vez, al final del texto.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Arriba - Izq.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Arriba - Der.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Abajo - Izq.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Abajo - Der.</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Estilo de la marca de agua</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Tamaño en píxeles (ventana principal)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Porcentaje de la altura:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contorno:</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>Color del contorno:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Dibujar un recuadro detrás del texto</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Lugar:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % de la altura</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Solo el logotipo, sin el texto</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Movimiento y tiempos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebote</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Movimiento:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % del ancho por segundo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Saltar cada:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>La misma semilla vuelve a dar los mismos lugares</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>el inicio (segundos o h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>el final</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Mostrar desde:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Durante:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Fundido:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>nombre o #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Imágenes de logotipo (*.png *.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Color del recuadro</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Archivo del logotipo</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Créditos…</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Cómo desinstalar…</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencia…</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se encontró el archivo!</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Añadir archivos a la lista</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Vista previa de la marca de agua</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinión</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar opinión</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Mostrar la ventana Acerca de</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Archivo de vídeo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Usar un archivo de fuente TrueType propio</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Usar la fuente incluida con el programa</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Posición de la marca de agua:</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Arriba - Izq.</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Arriba - Der.</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Abajo - Izq.</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Abajo - Der.</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Cambiar la carpeta de destino</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>No se puede guardar el archivo de destinatarios «%1»: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>La carpeta de destino «%1» no existe.

¿Desea crearla?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>No se pudo crear la carpeta de destino «%1».</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>Fuente TrueType (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>No se pudo copiar el archivo de fuente «%1» en la carpeta de fuentes «%2»: %3

Se sigue usando la fuente anterior.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta de destino «%1» no existe.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Detener el lote; el archivo que se está codificando queda como estaba</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificando</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Codificando archivo %1 de %2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Terminado: %1 correctos</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, %1 con error</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, %1 detenidos</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>Hay un lote en curso. ¿Detenerlo y salir?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Estilo de la marca de agua: colores, recuadro, contorno, posiciones y logotipo</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Estilo de la marca de agua</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>El tamaño se adapta a la imagen (Estilo de la marca de agua)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>&amp;Añadir archivo…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar &amp;registro</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>A&amp;yuda en línea</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>Avisos de act&amp;ualización</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>Enviar &amp;opinión…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Abrir carpeta de &amp;salida</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>&amp;Reproducir salida</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vista previa…</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>&amp;Destinatarios…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Archivos de vídeo</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>Los archivos que estampar y su estado. Supr quita las filas seleccionadas; la tecla Menú abre las órdenes de una fila.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progreso del lote</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>&amp;Texto de la marca:</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>&amp;Cambiar fuente</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>Fuente &amp;predet.</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>Tama&amp;ño:</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>&amp;Salida:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>&amp;Estilo de la marca de agua…</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>Est&amp;ilo…</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Identificar una copia…</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 codificando, %2 de %3 listos</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>montando %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>¡Me gusta!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>¡No me gusta!</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Le agradeceremos mucho su opinión.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>¿Qué le gustó o no le gustó?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Incluir mi correo:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Opinión sobre %1</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>¡Dirección de correo no válida!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Hemos recibido su opinión.<byte value="xd"/><byte value="xd"/>¡Gracias!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Algo salió mal. No se pudo entregar su opinión.<byte value="xd"/><byte value="xd"/>Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>el texto no se puede dibujar con la fuente «%1»</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>El archivo no contiene imagen.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>la imagen de %1x%2 píxeles es demasiado grande para decodificarla</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>No hay decodificador para el códec de la imagen (%1).</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>No se pudo decodificar ninguna imagen del archivo.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>No se pudo decodificar ninguna imagen del archivo: %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>probabilidad de que una copia sin esta marca también coincida: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>posiciones coincidentes: %1 de %2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>mejor resultado: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>no se pudo leer ninguna posición</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>no contiene una clave de rastreo (%1 dígitos hexadecimales)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>No se puede leer la clave de rastreo %1: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>No se puede usar la clave de rastreo %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>No se puede crear la carpeta %1 para la clave de rastreo.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>No se puede escribir la clave de rastreo %1: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ACTUALIZACIÓN DISPONIBLE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Haga clic para descargar %1 %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Archivos de vídeo (%1);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>no se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta vigilada «%1» no existe.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>no se puede crear la carpeta «%1»</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>no se puede mover «%1» a «%2»: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>no se puede anotar «%1» como hecho: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>no se puede anotar «%1» como fallido: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>la ejecución se detuvo antes</translation>
    </message>
</context>
</TS>
