<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>la riga è stata rimossa</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>Impossibile usare lo schema del nome «%1»: %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Elaborazione non riuscita: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Già fatto: «%1» è completo.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Rinominato: l&apos;output è «%1», perché «%2» è %3.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>l&apos;input stesso</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>l&apos;output di un file precedente di questo lotto</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>un altro file dell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto richiede SLURM_ARRAY_TASK_ID e SLURM_ARRAY_TASK_COUNT (eseguilo come task di un array Slurm o indica --shard K/N).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto non può usare il task %1 di %2 (da %3): invia l&apos;array con numeri di task consecutivi, come --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard deve essere K/N con 0 &lt;= K &lt; N, oppure auto, non «%1».</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Usa «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>file %1 di %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere il rapporto «%1»: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Interruzione in corso...</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>Sorveglio %1 e le sue sottocartelle; le copie marcate vanno in %2.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>Sorveglio %1; le copie marcate vanno in %2.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>il sistema non invia avvisi per %1; solo --poll vede ciò che vi arriva.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Imprime una riga di testo su ogni fotogramma di ciascun video FILE e scrive il risultato nella cartella di destinazione con il nome dell&apos;input e l&apos;estensione del formato.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>Il testo della filigrana.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>File di carattere TrueType (predefinito: Font.ttf della cartella dati del programma).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Dimensione del carattere in pixel, da 1 a 9999, oppure N% dell&apos;altezza dell&apos;immagine, da 0,5% a 50% (predefinito: 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left o bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom o bottom-right (predefinito: top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Colore del testo: un nome di colore o #RRGGBB (predefinito: black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Opacità del testo, da 0 a 100 (predefinito: 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Disegna un riquadro dietro il testo: on o off (predefinito: on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Colore del riquadro: un nome di colore o #RRGGBB (predefinito: white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Opacità del riquadro, da 0 a 100 (predefinito: 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Spazio attorno al testo dentro il riquadro, in pixel (predefinito: 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Spessore del contorno delle lettere, in pixel (predefinito: 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Colore del contorno: un nome di colore o #RRGGBB (predefinito: black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Distanza dai bordi dell&apos;immagine in pixel (predefinito: 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Un logo PNG o SVG, disegnato accanto al testo (da solo se il testo è vuoto).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Altezza del logo in percentuale dell&apos;altezza dell&apos;immagine, da 0,5 a 100 (predefinito: 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Opacità del logo, da 0 a 100 (predefinito: 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>Come si muove il marchio partendo dalla sua posizione: none; bounce[:SPEED], scivola e rimbalza sui margini; jump:SECONDS, salta in un nuovo punto ogni SECONDS secondi; scroll[:SPEED], scorre da destra a sinistra lungo la sua riga. SPEED è in percentuale della larghezza dell&apos;immagine al secondo (predefinito: 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Numero intero da cui vengono estratti i punti dei salti; lo stesso seme dà lo stesso percorso (predefinito: 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>Mostra il marchio da questo momento (secondi o hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>Mostra il marchio fino a questo momento (secondi o hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>Mostra il marchio una volta ogni PERIOD (secondi o hh:mm:ss), per --show-for ogni volta.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>Quanto dura ogni apparizione di --show-every.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>Dissolvenza in entrata e in uscita del marchio su questi secondi a ogni apparizione (predefinito: 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (predefinito: mkv); same mantiene il contenitore e il codec video di ogni file.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Crea una copia di ogni file per ciascun destinatario di questo file CSV: la prima riga indica i campi, ogni riga successiva è un destinatario. Ogni campo può comparire nel testo e nel nome dell&apos;output come {campo}; un nome di output senza campi riceve « - {primo campo}».</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>Con --recipients: quante copie di un file produce un passaggio dell&apos;encoder da una sola decodifica; 1 produce ciascuna in un passaggio proprio (predefinito: %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Cartella di destinazione (predefinita: la cartella corrente).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Quanti file codificare contemporaneamente, oppure auto: uno per core del processore, al massimo %1 (predefinito: auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (vicina all&apos;originale) o compact (file più piccoli) (predefinito: high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Scrivi il registro dell&apos;encoder in questo file.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Marca anche i file elencati in questo file, un percorso per riga («-»: input standard).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Prendi solo la parte K di N degli input ordinati (0 &lt;= K &lt; N); «auto» ricava K e N da un task di un array Slurm.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Lascia invariato un file il cui output è già completo.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Aggiungi a questo file una riga JSON per ogni file terminato (più esecuzioni possono condividerlo).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Termina un file con errore se non avanza per questi secondi; 0 mai (predefinito: %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>Invece dei FILE, marca ogni video di questa cartella e ognuno che vi arriva in seguito, fino all&apos;interruzione.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>Con --watch: sorveglia anche le sottocartelle.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>Con --watch: per quanto tempo dimensione e data di un file devono restare invariate prima che venga preso (predefinito: 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>Con --watch: controlla anche l&apos;intera cartella con questa frequenza, per le condivisioni che non inviano notifiche.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>Con --watch: sposta lì ogni originale dopo «OK».</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>Con --watch: sposta lì ogni originale dopo «Error», con NAME.error.txt accanto.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Leggi le opzioni da questo file, una per riga («--text Ciao mondo»), prima di quelle della riga di comando.</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>File video da marcare.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>impossibile leggere il file di opzioni «%1»: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>il file di opzioni «%1»: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>il file di opzioni «%1» indica un altro file di opzioni.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text «%1»: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>--size in percentuale deve essere tra 0,5% e 50%, non «%1».</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size deve essere un numero intero da 1 a 9999 o una percentuale, non «%1».</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>angolo sconosciuto «%1» (usa top-left, top-right, bottom-left o bottom-right).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>posizione sconosciuta «%1» (usa top-left, top, top-right, left, center, right, bottom-left, bottom o bottom-right).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 deve essere un nome di colore o #RRGGBB, non «%2».</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 deve essere un numero da 0 a 100, non «%2».</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 deve essere un numero intero di pixel da 0 a 9999, non «%2».</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box deve essere on o off, non «%1».</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size deve essere tra 0,5 e 100, non «%1».</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed deve essere un numero intero da 0 a 4294967295, non «%1».</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 deve essere un tempo in secondi o hh:mm:ss, non «%2».</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every e --show-for vanno insieme.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for deve essere maggiore di 0 e al massimo --show-every.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until deve venire dopo --show-from.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>formato sconosciuto «%1» (usa %2).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>il campo destinatario «%1» è nascosto dal {%1} proprio dell&apos;input; rinomina la colonna per usarlo.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name «%1»: %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>qualità sconosciuta «%1» (usa high o compact).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>la cartella di destinazione «%1» non esiste.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>il file di carattere «%1» non esiste.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs deve essere auto o un numero intero almeno pari a 1, non «%1».</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run deve essere un numero intero da 1 a 64, non «%1».</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall deve essere un numero intero di secondi da 0 a 86400, non «%1».</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch non accetta FILE, --from né --shard: prende ciò che arriva nella sua cartella.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch richiede --dest, la cartella in cui vanno le copie marcate.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>la cartella sorvegliata «%1» non esiste.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle deve essere un numero di secondi da 0 a 86400, non «%1».</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll deve essere un numero di secondi da 0,1 a 86400, non «%1».</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>la cartella «%1» non deve contenere la cartella sorvegliata «%2».</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>impossibile leggere l&apos;elenco «%1»: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>nessun file video indicato.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere il registro «%1»: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>non c&apos;era ancora una chiave di tracciamento; ne è stata creata una nuova, che non ha ancora apposto alcun marchio.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>Il nome dell&apos;output prima dell&apos;estensione, con i campi %1 e, con --recipients, quelli dell&apos;elenco (predefinito: {name}). Un nome già scritto da un altro file del lotto, o già portato da un file dell&apos;elenco, riceve « (2)», « (3)», ... prima dell&apos;estensione.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>Con --recipients: nasconde nell&apos;immagine di ogni copia un marchio che indica a --identify il suo destinatario, anche dopo che la copia è stata ricodificata, ridimensionata o tagliata.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>La chiave con cui i marchi nascosti vengono apposti e letti (predefinito: %1, creata al primo uso). Fanne una copia di sicurezza: senza di essa nessun marchio può essere letto.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>Invece di timbrare, indica il destinatario di --recipients di cui questo video è la copia, in base al marchio nascosto; esce con 1 e «no trace mark found» se non ne viene indicato nessuno.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify richiede --recipients, l&apos;elenco per cui sono state fatte le copie.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify non accetta FILE, --watch né --trace.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key va usato con --trace o --identify.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace richiede --recipients: il marchio indica un destinatario.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>creata una nuova chiave di tracciamento, %1; fanne una copia di sicurezza: senza di essa nessun marchio può essere letto.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>l&apos;esecuzione è stata interrotta prima</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>Con --trace: on (predefinito) compone le copie di un file da due codifiche, se il formato lo consente; off codifica ogni copia.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble deve essere on o off, non «%1».</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>traccia audio %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Adattato: %1 diventa %2 (%3), che %4 supporta.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>fotogrammi ripetuti</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>fotogrammi scartati</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Adattato: il formato dell&apos;immagine %1 diventa %2 per %3.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Adattato: la dimensione dell&apos;immagine %1x%2 viene estesa a %3x%4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Adattato: %1 viene etichettato «%2», il codice che %3 conosce per «%4».</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>nessun flusso video</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>l&apos;immagine di %1x%2 pixel è troppo grande da decodificare</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Escluso: %1, che non contiene audio.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Escluso: %1, perché %2 contiene %n traccia audio.</numerusform>
            <numerusform>Escluso: %1, perché %2 contiene %n tracce audio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Adattato: %1 viene ridotto da %2 a stereo per %3.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Adattato: %1 viene disposto come %2 anziché %3 per %4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Adattato: %1 viene ricampionato da %2 Hz a %3 Hz per %4.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>flusso di sottotitoli %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Escluso: %1, perché %2 non contiene %3.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>sottotitoli grafici</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>sottotitoli</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Escluso: flusso video %1 (%2); viene marcata solo la prima immagine.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Escluso: allegato %1, perché %2 non contiene allegati.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Escluso: flusso di dati %1 (%2), che %3 non contiene.</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Ricodificato: %1, il cui ultimo pacchetto è troncato nell&apos;input (%2); viene codificata di nuovo senza di esso invece di essere copiata.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Adattato: %1 diventa testo %2.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>Impossibile leggere una variante: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>Una variante non contiene immagini.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>Le immagini delle due varianti differiscono per codec o base dei tempi.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossibile scrivere il contenitore «%1»: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>Impossibile scrivere la copia: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>La variante 1 finisce prima della variante 0: le due non corrispondono.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>Le immagini delle due varianti non corrispondono a %1 s: i loro fotogrammi sono stati codificati in modo diverso.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>La variante 1 prosegue dopo la fine della variante 0: le due non corrispondono.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>impossibile leggere l&apos;input: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>ffmpeg non è stato trovato nella cartella del programma né nel percorso di ricerca.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>Nessuna cartella di destinazione impostata.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella di destinazione «%1» non esiste.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>L&apos;output sostituirebbe il file di input.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Formato di output sconosciuto «%1».</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>la riga è stata rimossa</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
Inizio dell&apos;elaborazione...
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>impossibile avviare ffmpeg: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Il file di carattere «%1» %2; il testo verrebbe disegnato invece in «%3».</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>non può essere letto come carattere</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg si è arrestato in modo anomalo.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>codice di uscita %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg non ha scritto alcun output.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>Elaborazione completata correttamente.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>Non tenuto dal passaggio condiviso (%1); rifatto separatamente.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Elaborazione non riuscita: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Composizione: %1 copie vengono composte tratto per tratto da queste due codifiche.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Ogni copia viene codificata: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>di questo file si fa una sola copia.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>il marchio visibile cambia da un destinatario all&apos;altro (nomina un campo del destinatario, o segue un percorso proprio di ciascuno).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>impossibile creare la cartella</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Il file non contiene immagini.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Nessun decoder per il codec dell&apos;immagine (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Nessun file aperto.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>Il video non ha immagini a %1 s.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>Il grafo dei filtri legge un input che non esiste: [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>Il grafo dei filtri lascia inutilizzato un output: [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>Il grafo dei filtri non ha l&apos;output [vout].</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>Il grafo dei filtri non ha prodotto immagini.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Identifica una copia</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Video (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatari:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinatari (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifica</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Indica il destinatario di cui un video è la copia, in base al marchio di tracciamento nascosto nella sua immagine. L&apos;elenco può essere cresciuto o essere stato riordinato da quando sono state fatte le copie.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lettura...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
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
        <translation>Il logo «%1» non indica la sua dimensione in pixel.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>Il logo «%1» non è un file SVG leggibile.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Il logo «%1» non esiste.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>Il logo «%1» non è un file.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere il logo «%1»: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>Il logo «%1» è un file PNG danneggiato.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>Il logo «%1» non è né un file PNG né un file SVG.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>non è un file normale: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>la riga %1 non è un&apos;opzione (iniziano con --): %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>Impossibile leggere l&apos;output: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>L&apos;output non contiene immagini.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>L&apos;output dura %1 s, l&apos;input %2 s.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>Impossibile leggere l&apos;input: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>La traccia audio %1 dell&apos;output non si decodifica fino alla fine: %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>nessuna estensione</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Adattato: l&apos;immagine %1 diventa %2, il codec abituale di %3.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>I file %1 non vengono composti da due codifiche.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>Le immagini %1 non vengono composte da due codifiche.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>campo sconosciuto «{%1}» (usa %2)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>lo schema del nome è vuoto</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>una «{» senza la sua «}» (scrivi «{{» per una graffa)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>una «}» senza la sua «{» (scrivi «}}» per una graffa)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>«%1» non può comparire in un nome di file</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Nome output: %1...</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

Non utilizzabile: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Nome output</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>Il nome dell&apos;output prima dell&apos;estensione. Campi: %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>Dall&apos;elenco dei destinatari: %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Un nome già scritto da un altro file del lotto riceve « (2)», « (3)», ...</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>Impossibile creare un file in «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Punto della clip</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Aggiungi un video per vedere l&apos;anteprima della filigrana.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Anteprima - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Anteprima - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Immagine di anteprima</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Un fotogramma del video selezionato con la filigrana come verrà impressa</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Alta (vicina all&apos;originale)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Compatta (file più piccoli)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>&amp;Qualità output</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>nessun avanzamento da %1 s</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>Il file dei destinatari «%1» %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>è vuoto: la prima riga deve indicare i campi e ogni riga successiva è un destinatario.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>ha del testo dopo le virgolette di chiusura alla riga %1.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>ha virgolette aperte alla riga %1 che non vengono mai chiuse.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>non ha un nome per il campo %1 nella prima riga.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>indica due volte il campo «%1».</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>indica i campi (%1) ma nessun destinatario: aggiungi una riga per destinatario dopo la prima.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>ha %1 valori per il destinatario %2, ma la prima riga indica %3 campi.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file dei destinatari «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Nessun destinatario</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinatari (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Nessun destinatario: ogni file viene marcato una volta. Importa un file CSV la cui prima riga indichi i campi per marcare una copia per destinatario.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — ogni file viene marcato una volta per destinatario. Usa i campi nel testo e nel nome dell&apos;output come %2.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Marchio di tracciamento nascosto in ogni copia</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Ogni copia porta un marchio invisibile agli spettatori che indica il suo destinatario, anche se la copia viene ricodificata, ridimensionata o tagliata. File &gt; Identifica una copia... lo legge. Viene creato con la chiave di tracciamento in %1: fai una copia di sicurezza di quel file.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Ogni copia viene codificata.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Ogni copia viene codificata: il testo nomina un campo del destinatario.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Ogni copia viene codificata: i file %1 non vengono composti da due codifiche.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>Le copie vengono composte: ogni file viene codificato due volte e ogni copia viene composta dalle due, con un costo simile a quello di copiare il file.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>La frequenza dei fotogrammi del video è sconosciuta, quindi {timecode} non può essere disegnato.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>La dimensione dell&apos;immagine è sconosciuta, quindi logo e testo in movimento non possono essere posizionati.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>Impossibile misurare il testo: %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>la velocità di «%1» deve essere una percentuale della larghezza dell&apos;immagine al secondo, maggiore di 0 e al massimo 1000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>«%1» richiede i secondi tra i salti, almeno 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>movimento sconosciuto «%1» (usa none, bounce[:SPEED], jump:SECONDS o scroll[:SPEED]).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>Il file non contiene immagini da marcare.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>Impossibile leggere il logo %1: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>Nessuna immagine caricata.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Il file di carattere «%1» %2; il testo verrebbe disegnato invece in «%3».</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>non può essere letto come carattere</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>non esiste</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>Il testo non può contenere un carattere NUL.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} può comparire una sola volta, alla fine del testo.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Alto - Sinistra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Alto - Destra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Basso - Sinistra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Basso - Destra</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Stile filigrana</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Dimensione in pixel (finestra principale)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Percentuale dell&apos;altezza:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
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
        <translation>Colore contorno:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Disegna un riquadro dietro il testo</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Spaziatura:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Punto:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margine:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % dell&apos;altezza</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Solo il logo, senza testo</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Movimento e tempi</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rimbalzo</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salto</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scorrimento</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % della larghezza al secondo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Salta ogni:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>Lo stesso seme ridà gli stessi punti</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seme:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>l&apos;inizio (secondi o h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>la fine</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Mostra da:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Fino a:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Ogni:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Per:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Dissolvenza:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>nome o #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Scegli un colore</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Immagini logo (*.png *.svg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Colore del contorno</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Colore del riquadro</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>File del logo</translation>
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
        <translation>Info</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Riconoscimenti...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Come disinstallare...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licenza...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Aggiungi file all&apos;elenco</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Anteprima della filigrana</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Mostra la finestra Informazioni</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Usa un tuo file di carattere TrueType</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Usa il carattere fornito con il programma</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Posizione filigrana:</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Alto - Sinistra</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Alto - Destra</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Basso - Sinistra</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Basso - Destra</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Cambia cartella di destinazione</translation>
    </message>
    <message>
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare il file dei destinatari «%1»: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>La cartella di destinazione «%1» non esiste.

Crearla?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>Impossibile creare la cartella di destinazione «%1».</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Seleziona cartella:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>Carattere TrueType (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>Impossibile copiare il file di carattere «%1» nella cartella dei caratteri «%2»: %3

Resta in uso il carattere precedente.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella di destinazione «%1» non esiste.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Ferma il lotto; il file in codifica resta com&apos;era</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Codifica del file %1 di %2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Terminato: %1 OK</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, %1 con errore</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, %1 interrotti</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>È in corso un lotto. Interromperlo e uscire?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Stile filigrana: colori, riquadro, contorno, posizioni e logo</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Stile filigrana</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>La dimensione segue l&apos;immagine (Stile filigrana)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>&amp;Aggiungi file...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostra &amp;registro</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Guida online</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>Notifiche di a&amp;ggiornamento</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>Invia &amp;commenti...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Apri cartella di &amp;output</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>&amp;Riproduci output</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Anteprima...</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>&amp;Destinatari...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>File video</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>I file da marcare e il loro stato. Canc rimuove le righe selezionate; il tasto Menu apre i comandi di una riga.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Avanzamento del lotto</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>&amp;Testo filigrana:</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>&amp;Cambia carattere</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>Carattere p&amp;redef.</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>Dimen&amp;sione:</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>&amp;Output:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destinazione:</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>&amp;Stile filigrana...</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>Sti&amp;le...</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Identifica una copia...</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 in codifica, %2 di %3 completati</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>composizione %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>Mi piace!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Non mi piace!</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Ci farebbe davvero piacere ricevere i tuoi commenti.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Cosa ti è piaciuto o non ti è piaciuto?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Includi la mia e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Commenti su %1</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Indirizzo e-mail non valido!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Abbiamo ricevuto i tuoi commenti.<byte value="xd"/><byte value="xd"/>Grazie!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Qualcosa è andato storto. Non è stato possibile inviare i tuoi commenti.<byte value="xd"/><byte value="xd"/>Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>il testo non può essere disegnato con il carattere «%1»</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Il file non contiene immagini.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>l&apos;immagine di %1x%2 pixel è troppo grande da decodificare</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Nessun decoder per il codec dell&apos;immagine (%1).</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>Non è stato possibile decodificare alcuna immagine del file.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>Non è stato possibile decodificare alcuna immagine del file: %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>probabilità che una copia senza questo marchio corrisponda comunque: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>posizioni corrispondenti: %1 su %2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>risultato migliore: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>nessuna posizione è leggibile</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>non contiene una chiave di tracciamento (%1 cifre esadecimali)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>Impossibile leggere la chiave di tracciamento %1: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>Impossibile usare la chiave di tracciamento %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>Impossibile creare la cartella %1 per la chiave di tracciamento.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>Impossibile scrivere la chiave di tracciamento %1: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NUOVA VERSIONE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Fai clic per scaricare %1 %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>File video (%1);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>impossibile creare la cartella «%1».</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>la cartella sorvegliata «%1» non esiste.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>impossibile creare la cartella «%1»</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>impossibile spostare «%1» in «%2»: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>impossibile registrare «%1» come completato: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>impossibile registrare «%1» come non riuscito: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>l&apos;esecuzione è stata interrotta prima</translation>
    </message>
</context>
</TS>
