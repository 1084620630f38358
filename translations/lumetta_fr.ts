<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>la ligne a été retirée</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>arrêté par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>Le modèle de nom « %1 » est inutilisable : %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Échec du traitement : </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Déjà fait : « %1 » est complet.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Renommé : la sortie est « %1 », car « %2 » est %3.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>le fichier d&apos;entrée lui-même</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>la sortie d&apos;un fichier précédent de ce lot</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>un autre fichier de la liste</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto nécessite SLURM_ARRAY_TASK_ID et SLURM_ARRAY_TASK_COUNT (lancez-le comme tâche de tableau Slurm ou indiquez --shard K/N).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto ne peut pas utiliser la tâche %1 sur %2 (de %3) : soumettez le tableau avec des numéros de tâche consécutifs, comme --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard doit valoir K/N avec 0 &lt;= K &lt; N, ou auto, et non « %1 ».</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>fichier %1 sur %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire le rapport « %1 » : %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>Surveillance de %1 et de ses sous-dossiers ; les copies marquées vont dans %2.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>Surveillance de %1 ; les copies marquées vont dans %2.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>le système n&apos;envoie aucune notification pour %1 ; seul --poll voit ce qui y arrive.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Appose une ligne de texte sur chaque image de chaque vidéo FILE et écrit le résultat dans le dossier de destination, sous le nom de l&apos;entrée avec l&apos;extension du format.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>Le texte du filigrane.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>Fichier de police TrueType (par défaut : Font.ttf du dossier de données du programme).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Taille de police en pixels, de 1 à 9999, ou N% de la hauteur de l&apos;image, de 0,5% à 50% (par défaut : 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left ou bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom ou bottom-right (par défaut : top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Couleur du texte : un nom de couleur ou #RRGGBB (par défaut : black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Opacité du texte, de 0 à 100 (par défaut : 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Dessiner un cadre derrière le texte : on ou off (par défaut : on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Couleur du cadre : un nom de couleur ou #RRGGBB (par défaut : white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Opacité du cadre, de 0 à 100 (par défaut : 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Marge autour du texte dans le cadre, en pixels (par défaut : 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Épaisseur du contour des lettres, en pixels (par défaut : 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Couleur du contour : un nom de couleur ou #RRGGBB (par défaut : black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Distance aux bords de l&apos;image en pixels (par défaut : 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Un logo PNG ou SVG, dessiné à côté du texte (seul si le texte est vide).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Hauteur du logo en pourcentage de la hauteur de l&apos;image, de 0,5 à 100 (par défaut : 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Opacité du logo, de 0 à 100 (par défaut : 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>Mouvement de la marque à partir de sa position : none ; bounce[:SPEED], dérive et rebondit sur les marges ; jump:SECONDS, saute à un nouvel endroit toutes les SECONDS secondes ; scroll[:SPEED], défile de droite à gauche sur sa ligne. SPEED est en pourcentage de la largeur de l&apos;image par seconde (par défaut : 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Nombre entier à partir duquel les positions des sauts sont tirées ; la même graine donne le même parcours (par défaut : 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>Afficher la marque à partir de cet instant (secondes ou hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>Afficher la marque jusqu&apos;à cet instant (secondes ou hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>Afficher la marque une fois par PERIOD (secondes ou hh:mm:ss), pendant --show-for à chaque fois.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>Durée de chaque apparition de --show-every.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>Faire apparaître et disparaître la marque en fondu sur ce nombre de secondes à chaque apparition (par défaut : 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (par défaut : mkv) ; same conserve le conteneur et le codec vidéo de chaque fichier.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Créer une copie de chaque fichier par destinataire de ce fichier CSV : sa première ligne nomme les champs, chaque ligne suivante est un destinataire. Chaque champ peut figurer dans le texte et le nom de sortie sous la forme {champ} ; un nom de sortie sans champ reçoit « - {premier champ} ».</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>Avec --recipients : nombre de copies d&apos;un fichier produites par un passage de l&apos;encodeur à partir d&apos;un seul décodage ; 1 produit chacune dans son propre passage (par défaut : %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Dossier de destination (par défaut : le dossier courant).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Nombre de fichiers encodés simultanément, ou auto : un par cœur de processeur, au plus %1 (par défaut : auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (proche de la source) ou compact (fichiers plus petits) (par défaut : high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Écrire le journal de l&apos;encodeur dans ce fichier.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Marquer aussi les fichiers listés dans ce fichier, un chemin par ligne (« - » : entrée standard).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Ne prendre que la part K sur N des entrées triées (0 &lt;= K &lt; N) ; « auto » prend K et N d&apos;une tâche de tableau Slurm.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Laisser tel quel un fichier dont la sortie est déjà complète.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Ajouter à ce fichier une ligne JSON par fichier terminé (plusieurs exécutions peuvent le partager).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Terminer un fichier en erreur s&apos;il ne progresse pas pendant ce nombre de secondes ; 0 jamais (par défaut : %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>Au lieu de FILEs, marquer chaque vidéo de ce dossier et chacune qui y arrive ensuite, jusqu&apos;à l&apos;arrêt.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>Avec --watch : surveiller aussi les sous-dossiers.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>Avec --watch : durée pendant laquelle la taille et la date d&apos;un fichier doivent rester inchangées avant sa prise en charge (par défaut : 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>Avec --watch : examiner aussi tout le dossier à cet intervalle, pour les partages qui n&apos;envoient pas de notifications.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>Avec --watch : y déplacer chaque original après « OK ».</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>Avec --watch : y déplacer chaque original après « Error », avec NAME.error.txt à côté.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Lire des options dans ce fichier, une par ligne (« --text Bonjour »), avant celles de la ligne de commande.</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>Fichiers vidéo à marquer.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>impossible de lire le fichier d&apos;options « %1 » : %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>le fichier d&apos;options « %1 » : %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>le fichier d&apos;options « %1 » désigne un autre fichier d&apos;options.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text « %1 » : %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>--size en pourcentage doit aller de 0,5% à 50%, et non « %1 ».</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size doit être un entier de 1 à 9999 ou un pourcentage, et non « %1 ».</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>coin inconnu « %1 » (utilisez top-left, top-right, bottom-left ou bottom-right).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>position inconnue « %1 » (utilisez top-left, top, top-right, left, center, right, bottom-left, bottom ou bottom-right).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 doit être un nom de couleur ou #RRGGBB, et non « %2 ».</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 doit être un nombre de 0 à 100, et non « %2 ».</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 doit être un nombre entier de pixels de 0 à 9999, et non « %2 ».</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box doit valoir on ou off, et non « %1 ».</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size doit aller de 0,5 à 100, et non « %1 ».</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion : </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed doit être un entier de 0 à 4294967295, et non « %1 ».</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 doit être une durée en secondes ou hh:mm:ss, et non « %2 ».</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every et --show-for vont ensemble.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for doit être supérieur à 0 et au plus égal à --show-every.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until doit venir après --show-from.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>format inconnu « %1 » (utilisez %2).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>le champ de destinataire « %1 » est masqué par le {%1} propre à l&apos;entrée ; renommez la colonne pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name « %1 » : %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>qualité inconnue « %1 » (utilisez high ou compact).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>le dossier de destination « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>le fichier de police « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs doit valoir auto ou un entier d&apos;au moins 1, et non « %1 ».</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run doit être un entier de 1 à 64, et non « %1 ».</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall doit être un nombre entier de secondes de 0 à 86400, et non « %1 ».</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch n&apos;accepte ni FILE, ni --from, ni --shard : il prend ce qui arrive dans son dossier.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch nécessite --dest, le dossier des copies marquées.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>le dossier surveillé « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle doit être un nombre de secondes de 0 à 86400, et non « %1 ».</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll doit être un nombre de secondes de 0,1 à 86400, et non « %1 ».</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>le dossier « %1 » ne doit pas contenir le dossier surveillé « %2 ».</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>impossible de lire la liste « %1 » : %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>aucun fichier vidéo indiqué.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire le journal « %1 » : %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>il n&apos;y avait pas encore de clé de traçage ; une nouvelle a été créée, et elle n&apos;a encore apposé aucune marque.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>Le nom de la sortie avant son extension, avec les champs %1 et, avec --recipients, ceux de la liste (par défaut : {name}). Un nom déjà écrit par un autre fichier du lot, ou porté par un fichier de la liste, reçoit « (2) », « (3) », … avant son extension.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>Avec --recipients : cacher dans l&apos;image de chaque copie une marque qui nomme son destinataire à --identify, même après que la copie a été réencodée, redimensionnée ou coupée.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>La clé avec laquelle les marques cachées sont apposées et lues (par défaut : %1, créée à la première utilisation). Sauvegardez-la : sans elle, aucune marque ne peut être lue.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>Au lieu de tamponner, nommer le destinataire de --recipients dont cette vidéo est la copie, d&apos;après sa marque cachée ; se termine avec le code 1 et « no trace mark found » si aucun n&apos;est nommé.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify exige --recipients, la liste pour laquelle les copies ont été faites.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify n&apos;accepte ni FICHIER, ni --watch, ni --trace.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key s&apos;utilise avec --trace ou --identify.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace exige --recipients : la marque nomme un destinataire.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>nouvelle clé de traçage créée, %1 ; sauvegardez-la : sans elle, aucune marque ne peut être lue.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>l&apos;exécution a été arrêtée avant</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>Avec --trace : on (par défaut) assemble les copies d&apos;un fichier à partir de deux encodages, si son format le permet ; off encode chaque copie.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble doit valoir on ou off, et non « %1 ».</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>piste audio %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Adapté : %1 devient %2 (%3), que %4 accepte.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>images répétées</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>images supprimées</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Adapté : le format d&apos;image %1 devient %2 pour %3.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Adapté : la taille d&apos;image %1x%2 est complétée à %3x%4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Adapté : %1 est étiqueté « %2 », le code que %3 connaît pour « %4 ».</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>aucun flux vidéo</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>l&apos;image de %1x%2 pixels est trop grande pour être décodée</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Omis : %1, qui ne contient pas de son.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Omis : %1, car %2 contient %n piste audio.</numerusform>
            <numerusform>Omis : %1, car %2 contient %n pistes audio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Adapté : %1 est réduit de %2 en stéréo pour %3.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Adapté : %1 est disposé en %2 au lieu de %3 pour %4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Adapté : %1 est rééchantillonné de %2 Hz à %3 Hz pour %4.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>flux de sous-titres %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Omis : %1, car %2 ne contient pas de %3.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>sous-titres image</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>sous-titres</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Omis : flux vidéo %1 (%2) ; seule la première image est marquée.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Omis : pièce jointe %1, car %2 ne contient pas de pièces jointes.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Omis : flux de données %1 (%2), que %3 ne contient pas.</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Réencodé : %1, dont le dernier paquet est tronqué dans l&apos;entrée (%2) ; elle est encodée de nouveau sans lui au lieu d&apos;être copiée.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Adapté : %1 devient du texte %2.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>Une variante ne peut pas être lue : </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>Une variante ne contient aucune image.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>Les images des deux variantes diffèrent par le codec ou la base de temps.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>Le conteneur « %1 » ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>La copie ne peut pas être écrite : </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>La variante 1 se termine avant la variante 0 : les deux ne correspondent pas.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>Les images des deux variantes ne correspondent pas à %1 s : leurs images ont été encodées différemment.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>La variante 1 continue après la fin de la variante 0 : les deux ne correspondent pas.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>elle n&apos;existe pas</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>l&apos;entrée est illisible : </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>ffmpeg est introuvable dans le dossier du programme et dans le chemin de recherche.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>Aucun dossier de destination n&apos;est défini.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier de destination « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>La sortie remplacerait le fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Format de sortie inconnu « %1 ».</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>la ligne a été retirée</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
Début du traitement…
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Le fichier de police « %1 » %2 ; le texte serait dessiné en « %3 » à la place.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>ne peut pas être lu comme une police</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg a planté.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg n&apos;a rien écrit.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>Traitement terminé avec succès.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>Non retenu du passage commun (%1) ; refait séparément.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Échec du traitement : </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Assemblage : %1 copies sont assemblées tranche par tranche à partir de ces deux encodages.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Chaque copie est encodée : </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>une seule copie de ce fichier est faite.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>la marque visible diffère d&apos;un destinataire à l&apos;autre (elle nomme un champ du destinataire, ou suit un chemin propre à chacun).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Le fichier ne contient pas d&apos;image.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Aucun décodeur pour le codec vidéo (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Aucun fichier n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>La vidéo n&apos;a pas d&apos;image à %1 s.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>Le graphe de filtres lit une entrée absente : [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>Le graphe de filtres laisse une sortie inutilisée : [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>Le graphe de filtres n&apos;a pas de sortie [vout].</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>Le graphe de filtres n&apos;a produit aucune image.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Identifier une copie</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vidéo :</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Vidéos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinataires :</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinataires (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Nomme le destinataire dont une vidéo est la copie, d&apos;après la marque de traçage cachée dans son image. La liste peut s&apos;être allongée ou avoir été réordonnée depuis la création des copies.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANT</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation>Le logo « %1 » n&apos;indique pas sa taille en pixels.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>Le logo « %1 » n&apos;est pas un fichier SVG lisible.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>Le logo « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>Le logo « %1 » n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Le logo « %1 » est illisible : %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>Le logo « %1 » est un fichier PNG endommagé.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>Le logo « %1 » n&apos;est ni un fichier PNG ni un fichier SVG.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>pas un fichier ordinaire : </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>la ligne %1 n&apos;est pas une option (elles commencent par --) : %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>La sortie est illisible : </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>La sortie ne contient pas d&apos;image.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>La sortie dure %1 s, l&apos;entrée %2 s.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>L&apos;entrée est illisible : </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>La piste audio %1 de la sortie ne se décode pas jusqu&apos;au bout : %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>sans extension</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Adapté : l&apos;image %1 devient %2, le codec habituel de %3.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>Les fichiers %1 ne sont pas assemblés à partir de deux encodages.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>Les images %1 ne sont pas assemblées à partir de deux encodages.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>champ inconnu « {%1} » (utilisez %2)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>le modèle de nom est vide</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>un « { » sans son « } » (écrivez « {{ » pour une accolade)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>un « } » sans son « { » (écrivez « }} » pour une accolade)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>« %1 » ne peut pas figurer dans un nom de fichier</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Nom de sortie : %1…</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

Inutilisable : </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Nom de sortie</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>Le nom de la sortie avant son extension. Champs : %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>De la liste des destinataires : %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Un nom déjà écrit par un autre fichier du lot reçoit « (2) », « (3) », …</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>Impossible de créer un fichier dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Rendu en cours…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Position dans le clip</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Ajoutez une vidéo pour voir l&apos;aperçu du filigrane.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Aperçu - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Aperçu - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Image d&apos;aperçu</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Une image de la vidéo sélectionnée avec le filigrane tel qu&apos;il sera apposé</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Haute (proche de la source)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Compacte (fichiers plus petits)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>&amp;Qualité de sortie</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>aucune progression depuis %1 s</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>Le fichier de destinataires « %1 » %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>est vide : sa première ligne doit nommer les champs, et chaque ligne suivante est un destinataire.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>contient du texte après un guillemet fermant à la ligne %1.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>contient un guillemet ouvert à la ligne %1 qui n&apos;est jamais fermé.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>n&apos;a pas de nom pour le champ %1 sur sa première ligne.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>nomme deux fois le champ « %1 ».</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>nomme les champs (%1) mais aucun destinataire : ajoutez une ligne par destinataire après la première.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>a %1 valeurs pour le destinataire %2, mais sa première ligne nomme %3 champs.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de destinataires « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Aucun destinataire</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinataires (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Aucun destinataire : chaque fichier est marqué une fois. Importez un fichier CSV dont la première ligne nomme les champs pour marquer une copie par destinataire.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — chaque fichier est marqué une fois par destinataire. Utilisez les champs dans le texte et le nom de sortie sous la forme %2.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Marque de traçage cachée dans chaque copie</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Chaque copie porte une marque invisible pour le spectateur qui nomme son destinataire, même si la copie est réencodée, redimensionnée ou coupée. Fichier &gt; Identifier une copie… la lit. Elle est créée avec la clé de traçage de %1 : sauvegardez ce fichier.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Chaque copie est encodée.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Chaque copie est encodée : le texte nomme un champ du destinataire.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Chaque copie est encodée : les fichiers %1 ne sont pas assemblés à partir de deux encodages.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>Les copies sont assemblées : chaque fichier est encodé deux fois, et chaque copie est assemblée à partir des deux, ce qui coûte à peu près autant qu&apos;une copie du fichier.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>La fréquence d&apos;images de la vidéo est inconnue : {timecode} ne peut pas être dessiné.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>La taille de l&apos;image est inconnue : le logo et le texte en mouvement ne peuvent pas être placés.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>Le texte ne peut pas être mesuré : %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>la vitesse de « %1 » doit être un pourcentage de la largeur de l&apos;image par seconde, supérieur à 0 et au plus 1000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>« %1 » nécessite les secondes entre les sauts, au moins 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>mouvement inconnu « %1 » (utilisez none, bounce[:SPEED], jump:SECONDS ou scroll[:SPEED]).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>Le fichier ne contient pas d&apos;image à marquer.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>Le logo %1 est illisible : %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>Aucune image n&apos;est chargée.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>Le fichier de police « %1 » %2 ; le texte serait dessiné en « %3 » à la place.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>ne peut pas être lu comme une police</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>Le texte ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} ne peut figurer qu&apos;une fois, à la fin du texte.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Haut - Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Haut - Droite</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Bas - Gauche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Bas - Droite</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Style du filigrane</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Taille en pixels (fenêtre principale)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Pourcentage de la hauteur :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Contour :</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>Couleur du contour :</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Dessiner un cadre derrière le texte</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Marge intérieure :</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % de la hauteur</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Le logo seul, sans le texte</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Mouvement et minutage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Mouvement :</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % de la largeur par seconde</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Saut toutes les :</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>La même graine redonne les mêmes positions</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine :</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>le début (secondes ou h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>la fin</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Afficher dès :</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Jusqu&apos;à :</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Toutes les :</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Pendant :</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Fondu :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>nom ou #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Images de logo (*.png *.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Fichier du logo</translation>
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
        <translation>Infos</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Remerciements…</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Comment désinstaller…</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licence…</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Ajouter des fichiers à la liste</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Aperçu du filigrane</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Afficher la fenêtre À propos</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Fichier vidéo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Utiliser votre propre fichier de police TrueType</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Utiliser la police fournie avec le programme</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Position du filigrane :</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Haut - Gauche</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Haut - Droite</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Bas - Gauche</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Bas - Droite</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Changer le dossier de destination</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer le fichier de destinataires « %1 » : %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>Le dossier de destination « %1 » n&apos;existe pas.

Le créer ?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>Le dossier de destination « %1 » n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Choisir un dossier :</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>Police TrueType (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>Le fichier de police « %1 » n&apos;a pas pu être copié dans le dossier des polices « %2 » : %3

La police précédente reste utilisée.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier de destination « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Arrêter le lot ; le fichier en cours d&apos;encodage reste tel qu&apos;il était</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Encodage du fichier %1 sur %2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Terminé : %1 OK</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, %1 erreur(s)</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, %1 arrêté(s)</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>Un lot est en cours. L&apos;arrêter et quitter ?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Style du filigrane : couleurs, cadre, contour, positions et logo</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Style du filigrane</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>La taille suit l&apos;image (Style du filigrane)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>&amp;Ajouter un fichier…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Afficher le &amp;journal</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>Notifications de &amp;mise à jour</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>Envoyer un a&amp;vis…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>&amp;Ouvrir le dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>&amp;Lire la sortie</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Aperçu…</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>&amp;Destinataires…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Fichiers vidéo</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>Les fichiers à marquer et leur état. Suppr retire les lignes sélectionnées ; la touche Menu ouvre les commandes d&apos;une ligne.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progression du lot</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>&amp;Texte du filigrane :</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>&amp;Changer la police</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>Police par défa&amp;ut</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>Tai&amp;lle :</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>&amp;Sortie :</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destination :</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>&amp;Style du filigrane…</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>St&amp;yle…</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Identifier une copie…</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 en encodage, %2 sur %3 terminés</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>assemblage %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>J&apos;aime !</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Je n&apos;aime pas !</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Votre avis nous intéresse vraiment.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Qu&apos;avez-vous aimé ou pas aimé ?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Joindre mon e-mail :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Avis sur %1</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Adresse e-mail non valide !</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Votre avis a bien été reçu.<byte value="xd"/><byte value="xd"/>Merci !</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Un problème est survenu. Votre avis n&apos;a pas pu être transmis.<byte value="xd"/><byte value="xd"/>Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>le texte ne peut pas être dessiné avec la police « %1 »</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Le fichier ne contient pas d&apos;image.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>l&apos;image de %1x%2 pixels est trop grande pour être décodée</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Aucun décodeur pour le codec de l&apos;image (%1).</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>Aucune image du fichier n&apos;a pu être décodée.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>Aucune image du fichier n&apos;a pu être décodée : %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>probabilité qu&apos;une copie sans cette marque concorde aussi : %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>emplacements concordants : %1 sur %2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>meilleur résultat : %1 ; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>aucun emplacement n&apos;a pu être lu</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>il ne contient pas de clé de traçage (%1 chiffres hexadécimaux)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>Impossible de lire la clé de traçage %1 : %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>La clé de traçage %1 est inutilisable : %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>Impossible de créer le dossier %1 de la clé de traçage.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire la clé de traçage %1 : %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>MISE À JOUR DISPONIBLE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Cliquez pour télécharger %1 %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Fichiers vidéo (%1);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>le dossier surveillé « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>impossible de déplacer « %1 » dans « %2 » : %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>impossible de noter « %1 » comme traité : %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>impossible de noter « %1 » comme en échec : %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>l&apos;exécution a été arrêtée avant</translation>
    </message>
</context>
</TS>
