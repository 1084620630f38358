<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>a linha foi removida</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>interrompido pelo usuário</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>O padrão de nome &quot;%1&quot; não pode ser usado: %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Falha no processamento: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Já feito: &quot;%1&quot; está completo.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Renomeado: a saída é &quot;%1&quot;, pois &quot;%2&quot; é %3.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>a própria entrada</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>a saída de um arquivo anterior deste lote</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>outro arquivo da lista</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto precisa de SLURM_ARRAY_TASK_ID e SLURM_ARRAY_TASK_COUNT (execute como tarefa de array do Slurm ou informe --shard K/N).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto não pode usar a tarefa %1 de %2 (de %3): envie o array com números de tarefa consecutivos, como --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard deve ser K/N com 0 &lt;= K &lt; N, ou auto, e não &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Use &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>arquivo %1 de %2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>não foi possível gravar o relatório &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Interrompendo...</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>Monitorando %1 e suas subpastas; as cópias marcadas vão para %2.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>Monitorando %1; as cópias marcadas vão para %2.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>o sistema não envia avisos para %1; só --poll vê o que chega lá.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Aplica uma linha de texto em cada quadro de cada vídeo FILE e grava o resultado na pasta de destino com o nome da entrada e a extensão do formato.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>O texto da marca d&apos;água.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>Arquivo de fonte TrueType (padrão: Font.ttf da pasta de dados do programa).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Tamanho da fonte em pixels, de 1 a 9999, ou N% da altura da imagem, de 0,5% a 50% (padrão: 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left ou bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom ou bottom-right (padrão: top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Cor do texto: um nome de cor ou #RRGGBB (padrão: black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Opacidade do texto, de 0 a 100 (padrão: 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Desenhar uma caixa atrás do texto: on ou off (padrão: on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Cor da caixa: um nome de cor ou #RRGGBB (padrão: white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Opacidade da caixa, de 0 a 100 (padrão: 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Espaço ao redor do texto dentro da caixa, em pixels (padrão: 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Largura do contorno das letras, em pixels (padrão: 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Cor do contorno: um nome de cor ou #RRGGBB (padrão: black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Distância das bordas da imagem em pixels (padrão: 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Um logotipo PNG ou SVG, desenhado ao lado do texto (sozinho quando o texto está vazio).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Altura do logotipo em porcentagem da altura da imagem, de 0,5 a 100 (padrão: 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Opacidade do logotipo, de 0 a 100 (padrão: 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>Como a marca se move a partir da sua posição: none; bounce[:SPEED], desliza e quica nas margens; jump:SECONDS, salta para outro lugar a cada SECONDS segundos; scroll[:SPEED], corre da direita para a esquerda na sua linha. SPEED é a porcentagem da largura da imagem por segundo (padrão: 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Número inteiro do qual são sorteados os pontos de salto; a mesma semente gera o mesmo percurso (padrão: 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>Mostrar a marca a partir deste momento (segundos ou hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>Mostrar a marca até este momento (segundos ou hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>Mostrar a marca uma vez a cada PERIOD (segundos ou hh:mm:ss), por --show-for a cada vez.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>Quanto dura cada aparição de --show-every.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>Esmaecer a marca na entrada e na saída ao longo desses segundos a cada aparição (padrão: 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (padrão: mkv); same mantém o contêiner e o codec de vídeo de cada arquivo.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Fazer uma cópia de cada arquivo por destinatário deste arquivo CSV: a primeira linha nomeia os campos e cada linha seguinte é um destinatário. Cada campo pode aparecer no texto e no nome da saída como {campo}; um nome de saída sem nenhum recebe &quot; - {primeiro campo}&quot;.</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>Com --recipients: quantas cópias de um arquivo uma execução do codificador faz a partir de uma única decodificação; 1 faz cada uma em sua própria execução (padrão: %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Pasta de destino (padrão: a pasta atual).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Quantos arquivos codificar ao mesmo tempo, ou auto: um por núcleo do processador, no máximo %1 (padrão: auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (próxima do original) ou compact (arquivos menores) (padrão: high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Gravar o log do codificador neste arquivo.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Marcar também os arquivos listados neste arquivo, um caminho por linha (&apos;-&apos;: entrada padrão).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Usar só a parte K de N das entradas ordenadas (0 &lt;= K &lt; N); &apos;auto&apos; obtém K e N de uma tarefa de array do Slurm.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Deixar como está um arquivo cuja saída já está completa.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Acrescentar a este arquivo uma linha JSON por arquivo concluído (várias execuções podem compartilhá-lo).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Encerrar um arquivo com erro quando ele não avança por esses segundos; 0 nunca (padrão: %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>Em vez de FILEs, marcar cada vídeo desta pasta e cada um que chegar depois, até ser interrompido.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>Com --watch: monitorar também as subpastas.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>Com --watch: por quanto tempo o tamanho e a data de um arquivo devem ficar iguais antes de ele ser usado (padrão: 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>Com --watch: verificar também a pasta inteira nesse intervalo, para compartilhamentos que não enviam notificações.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>Com --watch: mover cada original para lá após &quot;OK&quot;.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>Com --watch: mover cada original para lá após &quot;Error&quot;, com NAME.error.txt ao lado.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Ler opções deste arquivo, uma por linha (&quot;--text Olá mundo&quot;), antes das da linha de comando.</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>Arquivos de vídeo a marcar.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>não foi possível ler o arquivo de opções &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>o arquivo de opções &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>o arquivo de opções &apos;%1&apos; indica outro arquivo de opções.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>--size em porcentagem deve estar entre 0,5% e 50%, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size deve ser um número inteiro de 1 a 9999 ou uma porcentagem, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>canto desconhecido &apos;%1&apos; (use top-left, top-right, bottom-left ou bottom-right).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>posição desconhecida &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom ou bottom-right).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 deve ser um nome de cor ou #RRGGBB, e não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 deve ser um número de 0 a 100, e não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 deve ser um número inteiro de pixels de 0 a 9999, e não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box deve ser on ou off, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size deve estar entre 0,5 e 100, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed deve ser um número inteiro de 0 a 4294967295, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 deve ser um tempo em segundos ou hh:mm:ss, e não &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every e --show-for andam juntos.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for deve ser maior que 0 e no máximo --show-every.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until deve vir depois de --show-from.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>formato desconhecido &apos;%1&apos; (use %2).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>o campo de destinatário &quot;%1&quot; fica oculto pelo {%1} da própria entrada; renomeie a coluna para usá-lo.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>qualidade desconhecida &apos;%1&apos; (use high ou compact).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>a pasta de destino &apos;%1&apos; não existe.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>o arquivo de fonte &apos;%1&apos; não existe.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs deve ser auto ou um número inteiro de pelo menos 1, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run deve ser um número inteiro de 1 a 64, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall deve ser um número inteiro de segundos de 0 a 86400, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch não aceita FILE, --from nem --shard: ele usa o que chega à sua pasta.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch precisa de --dest, a pasta para onde vão as cópias marcadas.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>a pasta monitorada &apos;%1&apos; não existe.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle deve ser um número de segundos de 0 a 86400, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll deve ser um número de segundos de 0,1 a 86400, e não &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>não foi possível criar a pasta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>a pasta &apos;%1&apos; não pode conter a pasta monitorada &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>não foi possível ler a lista &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>nenhum arquivo de vídeo informado.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>não foi possível gravar o log &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>ainda não havia chave de rastreamento; uma nova foi criada, e ela ainda não fez nenhuma marca.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>O nome da saída antes da extensão, com os campos %1 e, com --recipients, os da lista (padrão: {name}). Um nome que outro arquivo do lote já grava, ou que um arquivo da lista já tem, recebe &quot; (2)&quot;, &quot; (3)&quot;, ... antes da extensão.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>Com --recipients: esconder na imagem de cada cópia uma marca que informa seu destinatário ao --identify, mesmo depois que a cópia for recodificada, redimensionada ou cortada.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>A chave com que as marcas ocultas são feitas e lidas (padrão: %1, criada no primeiro uso). Faça backup dela: sem ela nenhuma marca pode ser lida.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>Em vez de carimbar, informar o destinatário de --recipients de quem este vídeo é a cópia, a partir da marca oculta; sai com 1 e &quot;no trace mark found&quot; quando nenhum é identificado.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify precisa de --recipients, a lista para a qual as cópias foram feitas.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify não aceita ARQUIVO, --watch nem --trace.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key acompanha --trace ou --identify.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace precisa de --recipients: a marca informa um destinatário.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>uma nova chave de rastreamento foi criada, %1; faça backup dela: sem ela nenhuma marca pode ser lida.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>a execução foi interrompida antes</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>Com --trace: on (padrão) monta as cópias de um arquivo a partir de duas codificações, quando o formato permite; off codifica cada cópia.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble deve ser on ou off, não &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>faixa de áudio %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Adaptado: %1 passa a ser %2 (%3), que %4 aceita.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>quadros repetidos</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>quadros descartados</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Adaptado: o formato de imagem %1 passa a ser %2 para %3.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Adaptado: o tamanho de imagem %1x%2 é preenchido até %3x%4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Adaptado: %1 recebe a marcação &quot;%2&quot;, o código que %3 conhece para &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>nenhum fluxo de vídeo</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>a imagem de %1x%2 pixels é grande demais para decodificar</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Omitido: %1, que não contém áudio.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Omitido: %1, pois %2 aceita %n faixa de áudio.</numerusform>
            <numerusform>Omitido: %1, pois %2 aceita %n faixas de áudio.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Adaptado: %1 é mixado de %2 para estéreo para %3.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Adaptado: %1 é organizado como %2 em vez de %3 para %4.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Adaptado: %1 é reamostrado de %2 Hz para %3 Hz para %4.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>fluxo de legendas %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Omitido: %1, pois %2 não aceita %3.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>legendas em imagem</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>legendas</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Omitido: fluxo de imagem %1 (%2); só a primeira imagem é marcada.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Omitido: anexo %1, pois %2 não aceita anexos.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Omitido: fluxo de dados %1 (%2), que %3 não aceita.</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Recodificado: %1, cujo último pacote está cortado na entrada (%2); é codificado de novo sem ele em vez de copiado.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Adaptado: %1 passa a ser texto %2.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>Não é possível ler uma variante: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>Uma variante não contém imagem.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>As imagens das duas variantes diferem no codec ou na base de tempo.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>Não é possível gravar o contêiner &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>Não é possível gravar a cópia: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>A variante 1 termina antes da variante 0: as duas não correspondem.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>As imagens das duas variantes não correspondem em %1 s: seus quadros foram codificados de forma diferente.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>A variante 1 continua depois que a variante 0 termina: as duas não correspondem.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>ela não existe</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>não foi possível ler a entrada: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>O ffmpeg não foi encontrado na pasta do programa nem no caminho de busca.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>Nenhuma pasta de destino definida.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta de destino &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>A saída substituiria o arquivo de entrada.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Formato de saída desconhecido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>a linha foi removida</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
Iniciando o processamento...
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>Não foi possível iniciar o ffmpeg: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>O arquivo de fonte &quot;%1&quot; %2; o texto seria desenhado em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>não pode ser lido como fonte</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>O ffmpeg travou.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>O ffmpeg não gravou nenhuma saída.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não foi possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>Processamento concluído com sucesso.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>Não aproveitado da execução compartilhada (%1); refeito separadamente.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>Falha no processamento: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Montagem: %1 cópias são montadas trecho a trecho a partir destas duas codificações.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Cada cópia é codificada: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>é feita uma só cópia deste arquivo.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>a marca visível muda de um destinatário para outro (cita um campo do destinatário, ou segue um percurso próprio de cada um).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>não foi possível criar a pasta</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>O arquivo não contém imagem.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Nenhum decodificador para o codec de imagem (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Nenhum arquivo aberto.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>O vídeo não tem imagem em %1 s.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>O grafo de filtros lê uma entrada que não existe: [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>O grafo de filtros deixa uma saída sem uso: [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>O grafo de filtros não tem a saída [vout].</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>O grafo de filtros não produziu imagem.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Identificar uma cópia</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Vídeo:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Vídeos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Destinatários:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinatários (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Informa o destinatário de quem um vídeo é a cópia, a partir da marca de rastreamento oculta na imagem. A lista pode ter crescido ou sido reordenada desde que as cópias foram feitas.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Lendo...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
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
        <translation>O logotipo &quot;%1&quot; não informa seu tamanho em pixels.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>O logotipo &quot;%1&quot; não é um arquivo SVG legível.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>O logotipo &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>O logotipo &quot;%1&quot; não é um arquivo.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>Não foi possível ler o logotipo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>O logotipo &quot;%1&quot; é um arquivo PNG danificado.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>O logotipo &quot;%1&quot; não é um arquivo PNG nem SVG.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>não é um arquivo comum: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de blocos</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>a linha %1 não é uma opção (elas começam com --): %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>Não foi possível ler a saída: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>A saída não contém imagem.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>A saída dura %1 s; a entrada, %2 s.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>Não foi possível ler a entrada: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>A faixa de áudio %1 da saída não decodifica até o fim: %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>sem extensão</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Adaptado: a imagem %1 passa a ser %2, o codec usual de %3.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>Arquivos %1 não são montados a partir de duas codificações.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>Imagens %1 não são montadas a partir de duas codificações.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>campo desconhecido &quot;{%1}&quot; (use %2)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>o padrão de nome está vazio</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>um &quot;{&quot; sem seu &quot;}&quot; (escreva &quot;{{&quot; para uma chave)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>um &quot;}&quot; sem seu &quot;{&quot; (escreva &quot;}}&quot; para uma chave)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>&quot;%1&quot; não pode aparecer em um nome de arquivo</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Nome da saída: %1...</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

Não utilizável: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Nome da saída</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>O nome da saída antes da extensão. Campos: %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>Da lista de destinatários: %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Um nome que outro arquivo do lote já grava recebe &quot; (2)&quot;, &quot; (3)&quot;, ...</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar um arquivo em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Gerando…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Momento do clipe</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Adicione um vídeo para ver a prévia da marca d&apos;água.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Prévia - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Prévia - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Imagem da prévia</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Um quadro do vídeo selecionado com a marca d&apos;água como será aplicada</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Alta (próxima do original)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Compacta (arquivos menores)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>&amp;Qualidade da saída</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>sem progresso há %1 s</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>O arquivo de destinatários &quot;%1&quot; %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>está vazio: a primeira linha deve nomear os campos e cada linha seguinte é um destinatário.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>tem texto depois de aspas de fechamento na linha %1.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>tem aspas abertas na linha %1 que nunca se fecham.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>não tem nome para o campo %1 na primeira linha.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>nomeia o campo &quot;%1&quot; duas vezes.</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>nomeia os campos (%1), mas não lista destinatários: adicione uma linha por destinatário após a primeira.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>tem %1 valores para o destinatário %2, mas a primeira linha nomeia %3 campos.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo de destinatários &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Sem destinatários</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Destinatários (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Sem destinatários: cada arquivo é marcado uma vez. Importe um arquivo CSV cuja primeira linha nomeie os campos para marcar uma cópia por destinatário.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — cada arquivo é marcado uma vez por destinatário. Use os campos no texto e no nome da saída como %2.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Marca de rastreamento oculta em cada cópia</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Cada cópia leva uma marca que nenhum espectador vê e que informa seu destinatário, mesmo que a cópia seja recodificada, redimensionada ou cortada. Arquivo &gt; Identificar uma cópia... a lê. Ela é feita com a chave de rastreamento em %1: faça backup desse arquivo.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Cada cópia é codificada.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Cada cópia é codificada: o texto cita um campo do destinatário.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Cada cópia é codificada: arquivos %1 não são montados a partir de duas codificações.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>As cópias são montadas: cada arquivo é codificado duas vezes, e cada cópia é montada a partir das duas, o que custa mais ou menos o mesmo que copiar o arquivo.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>A taxa de quadros do vídeo é desconhecida, então {timecode} não pode ser desenhado.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>O tamanho da imagem é desconhecido, então o logotipo e o texto em movimento não podem ser posicionados.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>Não foi possível medir o texto: %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>a velocidade de &apos;%1&apos; deve ser uma porcentagem da largura da imagem por segundo, maior que 0 e no máximo 1000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>&apos;%1&apos; precisa dos segundos entre saltos, no mínimo 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>movimento desconhecido &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS ou scroll[:SPEED]).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>O arquivo não contém imagem para marcar.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>Não foi possível ler o logotipo %1: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>Nenhuma imagem carregada.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>O arquivo de fonte &quot;%1&quot; %2; o texto seria desenhado em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>não pode ser lido como fonte</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>não existe</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>O texto não pode conter um caractere NUL.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} só pode aparecer uma vez, no fim do texto.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Topo - Esq.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Topo - Dir.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Base - Esq.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Base - Dir.</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Estilo da marca d&apos;água</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Tamanho em pixels (janela principal)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Porcentagem da altura:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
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
        <translation>Cor do contorno:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Desenhar uma caixa atrás do texto</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Preenchimento:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margem:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % da altura</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Só o logotipo, sem o texto</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Movimento e tempo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Quicar</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Rolar</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % da largura por segundo</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Saltar a cada:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>A mesma semente gera os mesmos lugares de novo</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semente:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>o início (segundos ou h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>o fim</translation>
    </message>
    <message>
        <source>always</source>
        <translation>sempre</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Mostrar de:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>A cada:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Esmaecer:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>nome ou #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Escolher uma cor</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Imagens de logotipo (*.png *.svg);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Cor da caixa</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Arquivo do logotipo</translation>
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
        <translation>Créditos...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Como desinstalar...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licença...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Arquivo não encontrado!</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Adicionar arquivos à lista</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Prévia da marca d&apos;água</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinião</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Mostrar a janela Sobre</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Arquivo de vídeo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Usar um arquivo de fonte TrueType próprio</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Usar a fonte que acompanha o programa</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Posição da marca d&apos;água:</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Topo - Esq.</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Topo - Dir.</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Base - Esq.</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Base - Dir.</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Alterar a pasta de destino</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar o arquivo de destinatários &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>A pasta de destino &quot;%1&quot; não existe.

Deseja criá-la?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>Não foi possível criar a pasta de destino &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Selecione a pasta:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>Fonte TrueType (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>Não foi possível copiar o arquivo de fonte &quot;%1&quot; para a pasta de fontes &quot;%2&quot;: %3

A fonte anterior continua em uso.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta de destino &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Parar o lote; o arquivo em codificação fica como estava</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificando</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Codificando arquivo %1 de %2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Concluído: %1 OK</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, %1 com erro</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, %1 interrompidos</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>Há um lote em andamento. Pará-lo e sair?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Estilo da marca d&apos;água: cores, caixa, contorno, posições e logotipo</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Estilo da marca d&apos;água</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>O tamanho acompanha a imagem (Estilo da marca d&apos;água)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>&amp;Adicionar arquivo...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar &amp;log</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Aj&amp;uda on-line</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>Avisos de a&amp;tualização</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>Enviar &amp;opinião...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Abrir &amp;pasta de saída</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>&amp;Reproduzir saída</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Prévia...</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>&amp;Destinatários...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Arquivos de vídeo</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>Os arquivos a marcar e seu status. Delete remove as linhas selecionadas; a tecla Menu abre os comandos de uma linha.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Progresso do lote</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>&amp;Texto da marca:</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>Trocar &amp;fonte</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>Fonte &amp;padrão</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>Tama&amp;nho:</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>&amp;Saída:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Destino:</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>E&amp;stilo da marca d&apos;água...</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>Est&amp;ilo...</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Identificar uma cópia...</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 codificando, %2 de %3 concluídos</translation>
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
        <translation>Gostei!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Não gostei!</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Sua opinião é muito importante para nós.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Do que você gostou ou não gostou?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Incluir meu e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>Opinião sobre o %1</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Endereço de e-mail inválido!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Recebemos sua opinião.<byte value="xd"/><byte value="xd"/>Obrigado!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Algo deu errado. Não foi possível enviar sua opinião.<byte value="xd"/><byte value="xd"/>Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>o texto não pode ser desenhado com a fonte &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>O arquivo não contém imagem.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>a imagem de %1x%2 pixels é grande demais para decodificar</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Nenhum decodificador para o codec da imagem (%1).</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>Nenhuma imagem do arquivo pôde ser decodificada.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>Nenhuma imagem do arquivo pôde ser decodificada: %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>a chance de uma cópia sem esta marca também coincidir: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>posições coincidentes: %1 de %2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>melhor resultado: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>nenhuma posição pôde ser lida</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>não contém uma chave de rastreamento (%1 dígitos hexadecimais)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>Não é possível ler a chave de rastreamento %1: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>Não é possível usar a chave de rastreamento %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>Não é possível criar a pasta %1 para a chave de rastreamento.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>Não é possível gravar a chave de rastreamento %1: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ATUALIZAÇÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Clique para baixar o %1 %2</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Arquivos de vídeo (%1);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>não foi possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>não foi possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>a pasta monitorada &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>não foi possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>não foi possível mover &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>não foi possível registrar &quot;%1&quot; como concluído: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>não foi possível registrar &quot;%1&quot; como falho: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>a execução foi interrompida antes</translation>
    </message>
</context>
</TS>
