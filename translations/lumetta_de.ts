<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>die Zeile wurde entfernt</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>vom Benutzer angehalten</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>Das Namensmuster „%1“ ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Verarbeitung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Bereits erledigt: „%1“ ist vollständig.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Umbenannt: Die Ausgabe heißt „%1“, da „%2“ %3 ist.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>die Eingabedatei selbst</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>die Ausgabe einer früheren Datei dieses Durchlaufs</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>eine andere Datei der Liste</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto braucht SLURM_ARRAY_TASK_ID und SLURM_ARRAY_TASK_COUNT (als Slurm-Array-Task ausführen oder --shard K/N angeben).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto kann Array-Task %1 von %2 (aus %3) nicht verwenden: Das Array mit fortlaufenden Task-Nummern übergeben, etwa --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard muss K/N mit 0 &lt;= K &lt; N oder auto sein, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mit „%1 --help“ erhalten Sie weitere Informationen.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>Bericht „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten …</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>Überwache %1 und Unterordner; gestempelte Kopien werden in %2 abgelegt.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>Überwache %1; gestempelte Kopien werden in %2 abgelegt.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>das System meldet keine Änderungen für %1; nur --poll bemerkt, was dort ankommt.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Stempelt eine Textzeile auf jedes Bild jeder Videodatei FILE und schreibt das Ergebnis unter dem Namen der Eingabe mit der Endung des Formats in den Zielordner.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>Der Text des Wasserzeichens.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>TrueType-Schriftdatei (Vorgabe: Font.ttf aus dem Datenordner des Programms).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Schriftgröße in Pixeln, 1 bis 9999, oder N% der Bildhöhe, 0,5% bis 50% (Vorgabe: 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left oder bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom oder bottom-right (Vorgabe: top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Textfarbe: ein Farbname oder #RRGGBB (Vorgabe: black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Deckkraft des Textes, 0 bis 100 (Vorgabe: 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Einen Kasten hinter den Text zeichnen: on oder off (Vorgabe: on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Farbe des Kastens: ein Farbname oder #RRGGBB (Vorgabe: white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Deckkraft des Kastens, 0 bis 100 (Vorgabe: 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Abstand um den Text innerhalb des Kastens, in Pixeln (Vorgabe: 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Breite der Kontur um die Buchstaben, in Pixeln (Vorgabe: 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Konturfarbe: ein Farbname oder #RRGGBB (Vorgabe: black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Abstand von den Bildrändern in Pixeln (Vorgabe: 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Ein PNG- oder SVG-Logo neben dem Text (allein, wenn der Text leer ist).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Logohöhe in Prozent der Bildhöhe, 0,5 bis 100 (Vorgabe: 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Deckkraft des Logos, 0 bis 100 (Vorgabe: 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>Wie sich das Zeichen von seiner Position aus bewegt: none; bounce[:SPEED], treibt und prallt an den Rändern ab; jump:SECONDS, springt alle SECONDS Sekunden an eine neue Stelle; scroll[:SPEED], läuft entlang seiner Zeile von rechts nach links. SPEED in Prozent der Bildbreite pro Sekunde (Vorgabe: 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Ganzzahl, aus der die Sprungziele gezogen werden; derselbe Startwert ergibt denselben Weg (Vorgabe: 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>Das Zeichen ab diesem Zeitpunkt zeigen (Sekunden oder hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>Das Zeichen bis zu diesem Zeitpunkt zeigen (Sekunden oder hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>Das Zeichen einmal je PERIOD zeigen (Sekunden oder hh:mm:ss), jeweils für --show-for.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>Wie lange jedes Erscheinen bei --show-every dauert.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>Das Zeichen bei jedem Erscheinen über so viele Sekunden ein- und ausblenden (Vorgabe: 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (Vorgabe: mkv); same behält Container und Bildcodec jeder Datei bei.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Eine Kopie jeder Datei je Empfänger dieser CSV-Datei erstellen: Die erste Zeile nennt die Felder, jede weitere Zeile ist ein Empfänger. Jedes Feld kann als {Feld} im Text und im Ausgabenamen stehen; ein Ausgabename ohne Feld erhält „ - {erstes Feld}“.</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>Mit --recipients: wie viele Kopien einer Datei ein Encoder-Lauf aus einer einzigen Dekodierung erstellt; 1 erstellt jede in einem eigenen Lauf (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Zielordner (Vorgabe: der aktuelle Ordner).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Wie viele Dateien gleichzeitig kodiert werden, oder auto: eine je Prozessorkern, höchstens %1 (Vorgabe: auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (nah an der Quelle) oder compact (kleinere Dateien) (Vorgabe: high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Das Protokoll des Encoders in diese Datei schreiben.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Auch die in dieser Datei aufgeführten Dateien stempeln, ein Pfad pro Zeile („-“: Standardeingabe).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Nur Teil K von N der sortierten Eingaben nehmen (0 &lt;= K &lt; N); „auto“ nimmt K und N aus einem Slurm-Array-Task.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Eine Datei, deren Ausgabe bereits vollständig ist, unverändert lassen.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Für jede beendete Datei eine JSON-Zeile an diese Datei anhängen (mehrere Läufe können sie teilen).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Eine Datei mit Fehler beenden, wenn sie so viele Sekunden keinen Fortschritt macht; 0 nie (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>Statt FILEs jedes Video in diesem Ordner stempeln und jedes, das später dort ankommt, bis zum Anhalten.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>Mit --watch: auch die Unterordner überwachen.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>Mit --watch: wie lange Größe und Zeit einer Datei gleich bleiben müssen, bevor sie übernommen wird (Vorgabe: 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>Mit --watch: zusätzlich den ganzen Ordner in diesem Abstand prüfen, für Freigaben ohne Benachrichtigungen.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>Mit --watch: jedes Original nach „OK“ dorthin verschieben.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>Mit --watch: jedes Original nach „Error“ dorthin verschieben, mit NAME.error.txt daneben.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Optionen aus dieser Datei lesen, eine pro Zeile („--text Hallo Welt“), vor denen der Befehlszeile.</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>Zu stempelnde Videodateien.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>Optionsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>Optionsdatei „%1“: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>Die Optionsdatei „%1“ nennt eine weitere Optionsdatei.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text „%1“: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>--size in Prozent muss zwischen 0,5% und 50% liegen, nicht „%1“.</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size muss eine ganze Zahl von 1 bis 9999 oder ein Prozentwert sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>Unbekannte Ecke „%1“ (top-left, top-right, bottom-left oder bottom-right verwenden).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>Unbekannte Position „%1“ (top-left, top, top-right, left, center, right, bottom-left, bottom oder bottom-right verwenden).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 muss ein Farbname oder #RRGGBB sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 muss eine Zahl von 0 bis 100 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 muss eine ganze Pixelzahl von 0 bis 9999 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box muss on oder off sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size muss zwischen 0,5 und 100 liegen, nicht „%1“.</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed muss eine ganze Zahl von 0 bis 4294967295 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 muss eine Zeit in Sekunden oder hh:mm:ss sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every und --show-for gehören zusammen.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for muss größer als 0 und höchstens --show-every sein.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until muss nach --show-from liegen.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>Unbekanntes Format „%1“ (%2 verwenden).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>Das Empfängerfeld „%1“ wird durch das eigene {%1} der Eingabe verdeckt; benennen Sie die Spalte um, um es zu verwenden.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name „%1“: %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>Unbekannte Qualität „%1“ (high oder compact verwenden).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>Der Zielordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>Die Schriftdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs muss auto oder eine ganze Zahl ab 1 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run muss eine ganze Zahl von 1 bis 64 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall muss eine ganze Sekundenzahl von 0 bis 86400 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch nimmt keine FILE, kein --from und kein --shard: Es nimmt, was in seinem Ordner ankommt.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch braucht --dest, den Ordner für die gestempelten Kopien.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>Der überwachte Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle muss eine Sekundenzahl von 0 bis 86400 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll muss eine Sekundenzahl von 0,1 bis 86400 sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>Der Ordner „%1“ darf den überwachten Ordner „%2“ nicht enthalten.</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>Liste „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>Keine Videodatei angegeben.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>Protokoll „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>es gab noch keinen Rückverfolgungsschlüssel; ein neuer wurde erstellt, und mit ihm wurde noch keine Marke gesetzt.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>Der Name der Ausgabe vor der Endung, mit den Feldern %1 und mit --recipients denen der Liste (Vorgabe: {name}). Ein Name, den schon eine andere Datei des Durchlaufs schreibt oder den eine Datei der Liste trägt, erhält „ (2)“, „ (3)“, … vor der Endung.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>Mit --recipients: in das Bild jeder Kopie eine verborgene Marke setzen, die --identify ihren Empfänger nennt, auch wenn die Kopie neu kodiert, skaliert oder geschnitten wurde.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>Der Schlüssel, mit dem die verborgenen Marken gesetzt und gelesen werden (Vorgabe: %1, beim ersten Gebrauch erstellt). Sichern Sie ihn: Ohne ihn lässt sich keine Marke lesen.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>Statt zu stempeln, anhand der verborgenen Marke den Empfänger aus --recipients nennen, dessen Kopie dieses Video ist; endet mit 1 und „no trace mark found“, wenn keiner genannt wird.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify braucht --recipients, die Liste, für die die Kopien erstellt wurden.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify nimmt keine DATEI, kein --watch und kein --trace.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key gehört zu --trace oder --identify.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace braucht --recipients: Die Marke nennt einen Empfänger.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>ein neuer Rückverfolgungsschlüssel wurde erstellt, %1; sichern Sie ihn: Ohne ihn lässt sich keine Marke lesen.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>der Lauf wurde vorher angehalten</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>Mit --trace: on (Vorgabe) setzt die Kopien einer Datei aus zwei Kodierungen zusammen, wo ihr Format es erlaubt; off kodiert jede Kopie.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble muss on oder off sein, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>Tonspur %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Angepasst: %1 wird zu %2 (%3), das %4 aufnehmen kann.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>Bilder wiederholt</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>Bilder ausgelassen</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Angepasst: Bildformat %1 wird für %3 zu %2.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Angepasst: Bildgröße %1x%2 auf %3x%4 aufgefüllt.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Angepasst: %1 wird als „%2“ gekennzeichnet, der Code, den %3 für „%4“ kennt.</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>kein Videostream</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>das Bild mit %1x%2 Pixeln ist zu groß zum Dekodieren</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Ausgelassen: %1, enthält keinen Ton.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Ausgelassen: %1, da %2 nur %n Tonspur aufnimmt.</numerusform>
            <numerusform>Ausgelassen: %1, da %2 nur %n Tonspuren aufnimmt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Angepasst: %1 wird für %3 von %2 auf Stereo heruntergemischt.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Angepasst: %1 wird für %4 als %2 statt %3 angeordnet.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Angepasst: %1 wird für %4 von %2 Hz auf %3 Hz umgetastet.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>Untertitelstream %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Ausgelassen: %1, da %2 keine %3 aufnimmt.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>Bilduntertitel</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Ausgelassen: Bildstream %1 (%2); nur das erste Bild wird gestempelt.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Ausgelassen: Anhang %1, da %2 keine Anhänge aufnimmt.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Ausgelassen: Datenstream %1 (%2), den %3 nicht aufnimmt.</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Neu kodiert: %1, deren letztes Paket in der Eingabe abgeschnitten ist (%2); sie wird ohne dieses neu kodiert statt kopiert.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Angepasst: %1 wird zu %2-Text.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>Eine Variante kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>Eine Variante enthält kein Bild.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>Die Bilder der beiden Varianten unterscheiden sich in Codec oder Zeitbasis.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>Der Container „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>Die Kopie kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>Variante 1 endet vor Variante 0: Die beiden passen nicht zusammen.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>Die Bilder der beiden Varianten passen bei %1 s nicht zusammen: Ihre Frames wurden unterschiedlich kodiert.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>Variante 1 läuft nach dem Ende von Variante 0 weiter: Die beiden passen nicht zusammen.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>die Eingabe kann nicht gelesen werden: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>ffmpeg wurde weder im Programmordner noch im Suchpfad gefunden.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>Es ist kein Zielordner festgelegt.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>Der Zielordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>Die Ausgabe würde die Eingabedatei ersetzen.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Unbekanntes Ausgabeformat „%1“.</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>die Zeile wurde entfernt</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
Verarbeitung beginnt …
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Die Schriftdatei „%1“ %2; der Text würde stattdessen in „%3“ gezeichnet.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>kann nicht als Schrift gelesen werden</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg ist abgestürzt.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg hat keine Ausgabe geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>Verarbeitung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>Aus dem gemeinsamen Lauf nicht übernommen (%1); einzeln neu erstellt.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Verarbeitung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Zusammengesetzt: %1 Kopien werden Abschnitt für Abschnitt aus diesen beiden Kodierungen zusammengesetzt.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Jede Kopie wird kodiert: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>von dieser Datei wird nur eine Kopie gemacht.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>der sichtbare Stempel ist je Empfänger verschieden (er nennt ein Feld des Empfängers oder bewegt sich auf einem eigenen Weg je Empfänger).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Kein Decoder für den Bildcodec (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Es ist keine Datei geöffnet.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>Das Video hat bei %1 s kein Bild.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>Der Filtergraph liest eine Eingabe, die es nicht gibt: [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>Der Filtergraph lässt eine Ausgabe ungenutzt: [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>Der Filtergraph hat keine Ausgabe [vout].</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>Der Filtergraph hat kein Bild geliefert.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Kopie identifizieren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Empfänger (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Nennt den Empfänger, dessen Kopie ein Video ist, anhand der verborgenen Rückverfolgungsmarke in seinem Bild. Die Liste darf seit dem Erstellen der Kopien gewachsen oder umsortiert worden sein.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation>WICHTIG</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation>Das Logo „%1“ gibt seine Größe in Pixeln nicht an.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>Das Logo „%1“ ist keine lesbare SVG-Datei.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Das Logo „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>Das Logo „%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Das Logo „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>Das Logo „%1“ ist eine beschädigte PNG-Datei.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>Das Logo „%1“ ist weder eine PNG- noch eine SVG-Datei.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>keine reguläre Datei: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>Zeile %1 ist keine Option (Optionen beginnen mit --): %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>Die Ausgabe kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>Die Ausgabe enthält kein Bild.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>Die Ausgabe dauert %1 s, die Eingabe %2 s.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>Die Eingabe kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>Die Tonspur %1 der Ausgabe lässt sich am Ende nicht dekodieren: %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>keine Endung</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Angepasst: Das %1-Bild wird zu %2, dem üblichen Codec von %3.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>%1-Dateien werden nicht aus zwei Kodierungen zusammengesetzt.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>%1-Bilder werden nicht aus zwei Kodierungen zusammengesetzt.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>unbekanntes Feld „{%1}“ (%2 verwenden)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>das Namensmuster ist leer</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>ein „{“ ohne sein „}“ (für eine Klammer „{{“ schreiben)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>ein „}“ ohne sein „{“ (für eine Klammer „}}“ schreiben)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>„%1“ darf nicht in einem Dateinamen stehen</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Ausgabename: %1 …</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

Nicht verwendbar: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Ausgabename</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>Der Name der Ausgabe vor der Endung. Felder: %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>Aus der Empfängerliste: %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Ein Name, den schon eine andere Datei des Durchlaufs schreibt, erhält „ (2)“, „ (3)“, …</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>In „%1“ kann keine Datei angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Zeitpunkt im Clip</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Fügen Sie ein Video hinzu, um das Wasserzeichen in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Vorschau - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Vorschau - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Ein Bild des ausgewählten Videos mit dem Wasserzeichen, wie es gestempelt wird</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Hoch (nah an der Quelle)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Kompakt (kleinere Dateien)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>Ausgabe&amp;qualität</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>seit %1 s kein Fortschritt</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>Die Empfängerdatei „%1“ %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>ist leer: Die erste Zeile muss die Felder nennen, jede weitere Zeile ist ein Empfänger.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>hat in Zeile %1 Text nach einem schließenden Anführungszeichen.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>hat ein in Zeile %1 geöffnetes Anführungszeichen, das nie geschlossen wird.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>hat in der ersten Zeile keinen Namen für Feld %1.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>nennt das Feld „%1“ zweimal.</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>nennt die Felder (%1), aber keinen Empfänger: Fügen Sie nach der ersten Zeile eine Zeile je Empfänger hinzu.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>hat %1 Werte für Empfänger %2, die erste Zeile nennt aber %3 Felder.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>Die Empfängerdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren …</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Keine Empfänger</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Empfänger (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Keine Empfänger: Jede Datei wird einmal gestempelt. Importieren Sie eine CSV-Datei, deren erste Zeile die Felder nennt, um je Empfänger eine Kopie zu stempeln.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — jede Datei wird je Empfänger einmal gestempelt. Verwenden Sie die Felder im Text und im Ausgabenamen als %2.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Verborgene Rückverfolgungsmarke in jeder Kopie</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Jede Kopie trägt eine für Zuschauer unsichtbare Marke, die ihren Empfänger nennt, auch wenn die Kopie neu kodiert, skaliert oder geschnitten wird. Datei &gt; Kopie identifizieren … liest sie. Sie wird mit dem Rückverfolgungsschlüssel in %1 erstellt: Sichern Sie diese Datei.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Jede Kopie wird kodiert.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Jede Kopie wird kodiert: Der Text nennt ein Feld des Empfängers.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Jede Kopie wird kodiert: %1-Dateien werden nicht aus zwei Kodierungen zusammengesetzt.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>Kopien werden zusammengesetzt: Jede Datei wird zweimal kodiert, und jede Kopie wird aus den beiden zusammengesetzt, was etwa so viel kostet wie das Kopieren der Datei.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>Die Bildrate des Videos ist unbekannt, daher kann {timecode} nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>Die Bildgröße ist unbekannt, daher können bewegtes Logo und Text nicht angeordnet werden.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>Der Text kann nicht vermessen werden: %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>die Geschwindigkeit von „%1“ muss ein Prozentsatz der Bildbreite pro Sekunde sein, größer als 0 und höchstens 1000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>„%1“ braucht die Sekunden zwischen den Sprüngen, mindestens 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>unbekannte Bewegung „%1“ (none, bounce[:SPEED], jump:SECONDS oder scroll[:SPEED] verwenden).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>Die Datei enthält kein Bild zum Stempeln.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>Das Logo %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>Es ist kein Bild geladen.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Die Schriftdatei „%1“ %2; der Text würde stattdessen in „%3“ gezeichnet.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>kann nicht als Schrift gelesen werden</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>Der Text darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} darf nur einmal stehen, am Ende des Textes.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Oben - Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Oben - Rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Unten - Links</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Unten - Rechts</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Wasserzeichen-Stil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Schriftgröße in Pixeln (Hauptfenster)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Prozent der Bildhöhe:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Kontur:</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>Konturfarbe:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Kasten hinter den Text zeichnen</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Innenabstand:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Platz:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Randabstand:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % der Höhe</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Nur das Logo, ohne Text</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Bewegung und Zeitsteuerung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Abprallen</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Laufen</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Bewegung:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % der Breite pro Sekunde</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Sprung alle:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>Derselbe Startwert ergibt wieder dieselben Stellen</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>Beginn (Sekunden oder h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Zeigen ab:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Für:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Blende:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>Name oder #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Logobilder (*.png *.svg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Kastenfarbe</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Logodatei</translation>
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
        <translation>Mitwirkende …</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Deinstallieren …</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lizenz …</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Dateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Vorschau des Wasserzeichens</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Info-Fenster anzeigen</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Videodatei</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Eine eigene TrueType-Schriftdatei verwenden</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Die mitgelieferte Schrift des Programms verwenden</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Position des Wasserzeichens:</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Oben - Links</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Oben - Rechts</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Unten - Links</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Unten - Rechts</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Zielordner ändern</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>Die Empfängerdatei „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>Der Zielordner „%1“ existiert nicht.

Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>Der Zielordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Ordner auswählen:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>TrueType-Schrift (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>Die Schriftdatei „%1“ konnte nicht in den Schriftordner „%2“ kopiert werden: %3

Die bisherige Schrift bleibt in Gebrauch.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>Der Zielordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Den Durchlauf anhalten; die gerade kodierte Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Kodiere Datei %1 von %2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Fertig: %1 OK</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, %1 Fehler</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, %1 angehalten</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>Ein Durchlauf läuft. Anhalten und beenden?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Wasserzeichen-Stil: Farben, Kasten, Kontur, Positionen und ein Logo</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Wasserzeichen-Stil</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>Die Größe richtet sich nach dem Bild (Wasserzeichen-Stil)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>Datei &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>&amp;Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Online-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>&amp;Update-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>&amp;Feedback senden …</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über …</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Ausgabeordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>Ausgabe &amp;abspielen</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau …</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>&amp;Empfänger …</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Videodateien</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>Die zu stempelnden Dateien und ihr Status. Entf entfernt die ausgewählten Zeilen; die Menütaste öffnet die Befehle einer Zeile.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Fortschritt des Durchlaufs</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>Wasserzeichen&amp;text:</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>Schrift &amp;ändern</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>Standard&amp;schrift</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>Schrift&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>A&amp;usgabe:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>Wasserzeichen-&amp;Stil …</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>St&amp;il …</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Kopie identifizieren …</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 in Kodierung, %2 von %3 fertig</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>wird zusammengesetzt %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>Gefällt mir!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Gefällt mir nicht!</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Wir freuen uns sehr über Ihre Rückmeldung.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Was hat Ihnen gefallen oder nicht gefallen?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Meine E-Mail mitsenden:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Feedback zu %1</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Ungültige E-Mail-Adresse!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Ihre Rückmeldung ist angekommen.<byte value="xd"/><byte value="xd"/>Vielen Dank!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Etwas ist schiefgelaufen. Ihre Rückmeldung konnte nicht zugestellt werden.<byte value="xd"/><byte value="xd"/>Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>der Text kann mit der Schrift „%1“ nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Die Datei enthält kein Bild.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>das Bild mit %1x%2 Pixeln ist zu groß zum Dekodieren</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Kein Decoder für den Bildcodec (%1).</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>Kein Bild der Datei ließ sich dekodieren.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>Kein Bild der Datei ließ sich dekodieren: %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>Wahrscheinlichkeit, dass eine Kopie ohne diese Marke ebenso übereinstimmt: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>übereinstimmende Stellen: %1 von %2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>bester Treffer: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>keine Stelle ließ sich lesen</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>sie enthält keinen Rückverfolgungsschlüssel (%1 Hexadezimalziffern)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>Der Rückverfolgungsschlüssel %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>Der Rückverfolgungsschlüssel %1 ist nicht verwendbar: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>Der Ordner %1 für den Rückverfolgungsschlüssel kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>Der Rückverfolgungsschlüssel %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>UPDATE VERFÜGBAR</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klicken, um %1 %2 herunterzuladen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Videodateien (%1);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>der überwachte Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>„%1“ kann nicht nach „%2“ verschoben werden: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>„%1“ kann nicht als erledigt vermerkt werden: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>„%1“ kann nicht als fehlgeschlagen vermerkt werden: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>der Lauf wurde vorher angehalten</translation>
    </message>
</context>
</TS>
