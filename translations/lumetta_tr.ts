<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>BatchEngine</name>
    <message>
        <source>the row was removed</source>
        <translation>satır kaldırıldı</translation>
    </message>
    <message>
        <source>stopped by the user</source>
        <translation>kullanıcı tarafından durduruldu</translation>
    </message>
    <message>
        <source>The output name pattern &quot;%1&quot; cannot be used: %2.</source>
        <translation>&quot;%1&quot; ad kalıbı kullanılamıyor: %2.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>İşlem başarısız: </translation>
    </message>
    <message>
        <source>Already done: &quot;%1&quot; is complete.</source>
        <translation>Zaten yapıldı: &quot;%1&quot; tamamlanmış.</translation>
    </message>
    <message>
        <source>Renamed: the output is &quot;%1&quot;, as &quot;%2&quot; is %3.</source>
        <translation>Yeniden adlandırıldı: çıktı &quot;%1&quot;, çünkü &quot;%2&quot; %3.</translation>
    </message>
    <message>
        <source>the input itself</source>
        <translation>girdinin kendisi</translation>
    </message>
    <message>
        <source>the output of an earlier file of this batch</source>
        <translation>bu toplu işteki önceki bir dosyanın çıktısı</translation>
    </message>
    <message>
        <source>another file of the list</source>
        <translation>listedeki başka bir dosya</translation>
    </message>
</context>
<context>
    <name>BatchInputs</name>
    <message>
        <source>--shard auto needs SLURM_ARRAY_TASK_ID and SLURM_ARRAY_TASK_COUNT (run it as a Slurm array task, or give --shard K/N).</source>
        <translation>--shard auto için SLURM_ARRAY_TASK_ID ve SLURM_ARRAY_TASK_COUNT gerekir (Slurm dizi görevi olarak çalıştırın veya --shard K/N verin).</translation>
    </message>
    <message>
        <source>--shard auto cannot use array task %1 of %2 (from %3): submit the array with consecutive task numbers, as --array=0-%4.</source>
        <translation>--shard auto, %2 görevden %1 numaralı görevi (%3 kaynağından) kullanamıyor: diziyi ardışık görev numaralarıyla gönderin, örneğin --array=0-%4.</translation>
    </message>
    <message>
        <source>--shard must be K/N with 0 &lt;= K &lt; N, or auto, not &apos;%1&apos;.</source>
        <translation>--shard, 0 &lt;= K &lt; N olmak üzere K/N ya da auto olmalı, &apos;%1&apos; değil.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;%1 --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>dosya %1/%2</translation>
    </message>
    <message>
        <source> or </source>
        <translation> veya </translation>
    </message>
    <message>
        <source>cannot write the report &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; raporu yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Durduruluyor...</translation>
    </message>
    <message>
        <source>Watching %1 and its subfolders; stamped copies go to %2.</source>
        <translation>%1 ve alt klasörleri izleniyor; damgalı kopyalar %2 klasörüne gidiyor.</translation>
    </message>
    <message>
        <source>Watching %1; stamped copies go to %2.</source>
        <translation>%1 izleniyor; damgalı kopyalar %2 klasörüne gidiyor.</translation>
    </message>
    <message>
        <source>the system sends no notices for %1; only --poll sees what lands there.</source>
        <translation>sistem %1 için bildirim göndermiyor; oraya gelenleri yalnızca --poll görür.</translation>
    </message>
    <message>
        <source>Stamps one line of text onto every frame of each video FILE and writes the result into the destination folder under the input&apos;s name with the format&apos;s extension.</source>
        <translation>Her FILE videosunun her karesine bir satır metin damgalar ve sonucu girdinin adıyla, biçimin uzantısıyla hedef klasöre yazar.</translation>
    </message>
    <message>
        <source>The watermark text.</source>
        <translation>Filigran metni.</translation>
    </message>
    <message>
        <source>TrueType font file (default: Font.ttf of the program&apos;s data folder).</source>
        <translation>TrueType yazı tipi dosyası (varsayılan: programın veri klasöründeki Font.ttf).</translation>
    </message>
    <message>
        <source>Font size in pixels, 1 to 9999, or N% of the picture height, 0.5% to 50% (default: 24).</source>
        <translation>Piksel cinsinden yazı boyutu, 1 ile 9999 arası, ya da resim yüksekliğinin yüzde N kadarı, N% biçiminde 0.5% ile 50% arası (varsayılan: 24).</translation>
    </message>
    <message>
        <source>top-left, top-right, bottom-left or bottom-right.</source>
        <translation>top-left, top-right, bottom-left veya bottom-right.</translation>
    </message>
    <message>
        <source>top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right (default: top-left).</source>
        <translation>top-left, top, top-right, left, center, right, bottom-left, bottom veya bottom-right (varsayılan: top-left).</translation>
    </message>
    <message>
        <source>Text colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Metin rengi: bir renk adı veya #RRGGBB (varsayılan: black).</translation>
    </message>
    <message>
        <source>Text opacity, 0 to 100 (default: 100).</source>
        <translation>Metin opaklığı, 0 ile 100 arası (varsayılan: 100).</translation>
    </message>
    <message>
        <source>Draw a box behind the text: on or off (default: on).</source>
        <translation>Metnin arkasına kutu çiz: on veya off (varsayılan: on).</translation>
    </message>
    <message>
        <source>Box colour: a colour name or #RRGGBB (default: white).</source>
        <translation>Kutu rengi: bir renk adı veya #RRGGBB (varsayılan: white).</translation>
    </message>
    <message>
        <source>Box opacity, 0 to 100 (default: 100).</source>
        <translation>Kutu opaklığı, 0 ile 100 arası (varsayılan: 100).</translation>
    </message>
    <message>
        <source>Room around the text inside the box, in pixels (default: 0).</source>
        <translation>Kutu içinde metnin çevresindeki boşluk, piksel cinsinden (varsayılan: 0).</translation>
    </message>
    <message>
        <source>Outline width around the letters, in pixels (default: 0).</source>
        <translation>Harflerin çevresindeki dış çizgi kalınlığı, piksel cinsinden (varsayılan: 0).</translation>
    </message>
    <message>
        <source>Outline colour: a colour name or #RRGGBB (default: black).</source>
        <translation>Dış çizgi rengi: bir renk adı veya #RRGGBB (varsayılan: black).</translation>
    </message>
    <message>
        <source>Distance from the picture&apos;s edges in pixels (default: 1).</source>
        <translation>Resmin kenarlarına piksel cinsinden uzaklık (varsayılan: 1).</translation>
    </message>
    <message>
        <source>A PNG or SVG logo, drawn beside the text (alone when the text is empty).</source>
        <translation>Metnin yanına çizilen PNG veya SVG logo (metin boşsa tek başına).</translation>
    </message>
    <message>
        <source>Logo height in percent of the picture height, 0.5 to 100 (default: 10).</source>
        <translation>Resim yüksekliğinin yüzdesi olarak logo yüksekliği, 0,5 ile 100 arası (varsayılan: 10).</translation>
    </message>
    <message>
        <source>Logo opacity, 0 to 100 (default: 100).</source>
        <translation>Logo opaklığı, 0 ile 100 arası (varsayılan: 100).</translation>
    </message>
    <message>
        <source>How the mark moves, starting at its position: none; bounce[:SPEED], drifting and bouncing off the margins; jump:SECONDS, to a new place every SECONDS; scroll[:SPEED], right to left along its row. SPEED is in percent of the picture&apos;s width per second (default: 10).</source>
        <translation>İşaretin konumundan başlayarak nasıl hareket ettiği: none; bounce[:SPEED], kayarak kenar boşluklarından seker; jump:SECONDS, her SECONDS saniyede yeni bir yere atlar; scroll[:SPEED], kendi satırında sağdan sola kayar. SPEED, saniyede resim genişliğinin yüzdesidir (varsayılan: 10).</translation>
    </message>
    <message>
        <source>Whole number the jump&apos;s places are drawn from; the same seed draws the same path (default: 1).</source>
        <translation>Atlama yerlerinin seçildiği tam sayı; aynı tohum aynı yolu verir (varsayılan: 1).</translation>
    </message>
    <message>
        <source>Show the mark from this time on (seconds or hh:mm:ss).</source>
        <translation>İşareti bu andan itibaren göster (saniye veya hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark until this time (seconds or hh:mm:ss).</source>
        <translation>İşareti bu ana kadar göster (saniye veya hh:mm:ss).</translation>
    </message>
    <message>
        <source>Show the mark once every PERIOD (seconds or hh:mm:ss), for --show-for each time.</source>
        <translation>İşareti her PERIOD süresinde bir (saniye veya hh:mm:ss), her seferinde --show-for kadar göster.</translation>
    </message>
    <message>
        <source>How long each appearance of --show-every lasts.</source>
        <translation>--show-every ile her görünmenin ne kadar süreceği.</translation>
    </message>
    <message>
        <source>Fade the mark in and out over this many seconds at each appearance (default: 0).</source>
        <translation>İşareti her görünmede bu kadar saniyede belirip kaybolacak şekilde geçişle göster (varsayılan: 0).</translation>
    </message>
    <message>
        <source>%1 (default: mkv); same keeps each file&apos;s own container and picture codec.</source>
        <translation>%1 (varsayılan: mkv); same her dosyanın kendi kapsayıcısını ve görüntü kodeğini korur.</translation>
    </message>
    <message>
        <source>Make one copy of each file per recipient of this CSV file: its first line names the fields, each further line is a recipient. Every field may stand in the text and the output name as {field}; an output name naming none gets &quot; - {first field}&quot;.</source>
        <translation>Bu CSV dosyasındaki her alıcı için her dosyanın bir kopyasını oluştur: ilk satır alanları adlandırır, sonraki her satır bir alıcıdır. Her alan metinde ve çıktı adında {alan} olarak yer alabilir; hiç alan içermeyen bir çıktı adına &quot; - {ilk alan}&quot; eklenir.</translation>
    </message>
    <message>
        <source>With --recipients: how many copies of one file one encoder run makes from a single decode; 1 makes each in a run of its own (default: %1).</source>
        <translation>--recipients ile: bir kodlayıcı çalışmasının tek bir kod çözmeden kaç kopya üreteceği; 1 her birini ayrı bir çalışmada üretir (varsayılan: %1).</translation>
    </message>
    <message>
        <source>Destination folder (default: the current folder).</source>
        <translation>Hedef klasör (varsayılan: geçerli klasör).</translation>
    </message>
    <message>
        <source>How many files to encode at once, or auto: one per processor core, at most %1 (default: auto).</source>
        <translation>Aynı anda kaç dosya kodlanacağı ya da auto: işlemci çekirdeği başına bir, en fazla %1 (varsayılan: auto).</translation>
    </message>
    <message>
        <source>high (close to the source) or compact (smaller files) (default: high).</source>
        <translation>high (kaynağa yakın) veya compact (daha küçük dosyalar) (varsayılan: high).</translation>
    </message>
    <message>
        <source>Write the encoder&apos;s log to this file.</source>
        <translation>Kodlayıcının günlüğünü bu dosyaya yaz.</translation>
    </message>
    <message>
        <source>Also stamp the files listed in this file, one path a line (&apos;-&apos;: standard input).</source>
        <translation>Bu dosyada listelenen dosyaları da damgala, satır başına bir yol (&apos;-&apos;: standart girdi).</translation>
    </message>
    <message>
        <source>Take only part K of N of the sorted inputs (0 &lt;= K &lt; N); &apos;auto&apos; takes K and N from a Slurm array task.</source>
        <translation>Sıralı girdilerin yalnızca N parçadan K. parçasını al (0 &lt;= K &lt; N); &apos;auto&apos;, K ve N değerlerini bir Slurm dizi görevinden alır.</translation>
    </message>
    <message>
        <source>Leave a file whose output is already complete as it is.</source>
        <translation>Çıktısı zaten tamamlanmış bir dosyaya dokunma.</translation>
    </message>
    <message>
        <source>Append one JSON line per file as it ends to this file (several runs may share it).</source>
        <translation>Biten her dosya için bu dosyaya bir JSON satırı ekle (birden fazla çalışma paylaşabilir).</translation>
    </message>
    <message>
        <source>End a file with an error when it makes no progress for this many seconds; 0 never does (default: %1).</source>
        <translation>Bir dosya bu kadar saniye ilerlemezse hatayla bitir; 0 hiçbir zaman (varsayılan: %1).</translation>
    </message>
    <message>
        <source>Instead of FILEs, stamp every video in this folder and every one that lands in it later, until stopped.</source>
        <translation>FILE yerine, bu klasördeki her videoyu ve sonradan gelen her videoyu durdurulana kadar damgala.</translation>
    </message>
    <message>
        <source>With --watch: watch the subfolders too.</source>
        <translation>--watch ile: alt klasörleri de izle.</translation>
    </message>
    <message>
        <source>With --watch: how long a file&apos;s size and time must stay the same before it is taken (default: 5).</source>
        <translation>--watch ile: bir dosyanın alınmadan önce boyutunun ve zamanının ne kadar süre değişmeden kalması gerektiği (varsayılan: 5).</translation>
    </message>
    <message>
        <source>With --watch: also look at the whole folder this often, for shares that send no notifications.</source>
        <translation>--watch ile: bildirim göndermeyen paylaşımlar için tüm klasöre de bu sıklıkla bak.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;OK&quot;.</source>
        <translation>--watch ile: her özgün dosyayı &quot;OK&quot; sonrasında oraya taşı.</translation>
    </message>
    <message>
        <source>With --watch: move each original there after &quot;Error&quot;, with NAME.error.txt beside it.</source>
        <translation>--watch ile: her özgün dosyayı &quot;Error&quot; sonrasında, yanına NAME.error.txt koyarak oraya taşı.</translation>
    </message>
    <message>
        <source>Read options from this file, one a line (&quot;--text Hello world&quot;), before the command line&apos;s.</source>
        <translation>Seçenekleri komut satırındakilerden önce bu dosyadan oku, satır başına bir tane (&quot;--text Merhaba dünya&quot;).</translation>
    </message>
    <message>
        <source>Video files to stamp.</source>
        <translation>Damgalanacak video dosyaları.</translation>
    </message>
    <message>
        <source>cannot read the options file &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; seçenek dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; seçenek dosyası: %2</translation>
    </message>
    <message>
        <source>the options file &apos;%1&apos; names another options file.</source>
        <translation>&apos;%1&apos; seçenek dosyası başka bir seçenek dosyasını gösteriyor.</translation>
    </message>
    <message>
        <source>--text &apos;%1&apos;: %2</source>
        <translation>--text &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--size in percent must be from 0.5% to 50%, not &apos;%1&apos;.</source>
        <translation>yüzde olarak --size 0.5% ile 50% arasında olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--size must be a whole number from 1 to 9999 or a percentage, not &apos;%1&apos;.</source>
        <translation>--size 1 ile 9999 arasında bir tam sayı ya da bir yüzde olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>unknown corner &apos;%1&apos; (use top-left, top-right, bottom-left or bottom-right).</source>
        <translation>bilinmeyen köşe &apos;%1&apos; (top-left, top-right, bottom-left veya bottom-right kullanın).</translation>
    </message>
    <message>
        <source>unknown position &apos;%1&apos; (use top-left, top, top-right, left, center, right, bottom-left, bottom or bottom-right).</source>
        <translation>bilinmeyen konum &apos;%1&apos; (top-left, top, top-right, left, center, right, bottom-left, bottom veya bottom-right kullanın).</translation>
    </message>
    <message>
        <source>--%1 must be a colour name or #RRGGBB, not &apos;%2&apos;.</source>
        <translation>--%1 bir renk adı veya #RRGGBB olmalı, &apos;%2&apos; değil.</translation>
    </message>
    <message>
        <source>--%1 must be a number from 0 to 100, not &apos;%2&apos;.</source>
        <translation>--%1 0 ile 100 arasında bir sayı olmalı, &apos;%2&apos; değil.</translation>
    </message>
    <message>
        <source>--%1 must be a whole number of pixels from 0 to 9999, not &apos;%2&apos;.</source>
        <translation>--%1 0 ile 9999 arasında tam sayı piksel olmalı, &apos;%2&apos; değil.</translation>
    </message>
    <message>
        <source>--box must be on or off, not &apos;%1&apos;.</source>
        <translation>--box on veya off olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--logo-size must be from 0.5 to 100, not &apos;%1&apos;.</source>
        <translation>--logo-size 0.5 ile 100 arasında olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--motion: </source>
        <translation>--motion: </translation>
    </message>
    <message>
        <source>--motion-seed must be a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--motion-seed 0 ile 4294967295 arasında bir tam sayı olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--%1 must be a time in seconds or hh:mm:ss, not &apos;%2&apos;.</source>
        <translation>--%1 saniye veya hh:mm:ss biçiminde bir süre olmalı, &apos;%2&apos; değil.</translation>
    </message>
    <message>
        <source>--show-every and --show-for go together.</source>
        <translation>--show-every ve --show-for birlikte kullanılır.</translation>
    </message>
    <message>
        <source>--show-for must be above 0 and at most --show-every.</source>
        <translation>--show-for 0&apos;dan büyük ve en fazla --show-every kadar olmalı.</translation>
    </message>
    <message>
        <source>--show-until must come after --show-from.</source>
        <translation>--show-until, --show-from değerinden sonra olmalı.</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos; (use %2).</source>
        <translation>bilinmeyen biçim &apos;%1&apos; (%2 kullanın).</translation>
    </message>
    <message>
        <source>the recipients&apos; field &quot;%1&quot; is hidden by the input&apos;s own {%1}; rename the column to use it.</source>
        <translation>alıcıların &quot;%1&quot; alanı girdinin kendi {%1} alanı tarafından gizleniyor; kullanmak için sütunu yeniden adlandırın.</translation>
    </message>
    <message>
        <source>--output-name &apos;%1&apos;: %2.</source>
        <translation>--output-name &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>unknown quality &apos;%1&apos; (use high or compact).</source>
        <translation>bilinmeyen kalite &apos;%1&apos; (high veya compact kullanın).</translation>
    </message>
    <message>
        <source>the destination folder &apos;%1&apos; does not exist.</source>
        <translation>&apos;%1&apos; hedef klasörü yok.</translation>
    </message>
    <message>
        <source>the font file &apos;%1&apos; does not exist.</source>
        <translation>&apos;%1&apos; yazı tipi dosyası yok.</translation>
    </message>
    <message>
        <source>--jobs must be auto or a whole number of at least 1, not &apos;%1&apos;.</source>
        <translation>--jobs auto ya da en az 1 olan bir tam sayı olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--copies-per-run must be a whole number from 1 to 64, not &apos;%1&apos;.</source>
        <translation>--copies-per-run 1 ile 64 arasında bir tam sayı olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--stall must be a whole number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--stall 0 ile 86400 arasında tam sayı saniye olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--watch takes no FILE, --from or --shard: it takes what lands in its folder.</source>
        <translation>--watch FILE, --from veya --shard almaz: klasörüne geleni alır.</translation>
    </message>
    <message>
        <source>--watch needs --dest, the folder the stamped copies go to.</source>
        <translation>--watch için --dest, yani damgalı kopyaların gideceği klasör gerekir.</translation>
    </message>
    <message>
        <source>the watch folder &apos;%1&apos; does not exist.</source>
        <translation>&apos;%1&apos; izleme klasörü yok.</translation>
    </message>
    <message>
        <source>--settle must be a number of seconds from 0 to 86400, not &apos;%1&apos;.</source>
        <translation>--settle 0 ile 86400 arasında saniye olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>--poll must be a number of seconds from 0.1 to 86400, not &apos;%1&apos;.</source>
        <translation>--poll 0.1 ile 86400 arasında saniye olmalı, &apos;%1&apos; değil.</translation>
    </message>
    <message>
        <source>cannot create the folder &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; must not hold the watch folder &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; klasörü &apos;%2&apos; izleme klasörünü içermemeli.</translation>
    </message>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; listesi okunamıyor: %2</translation>
    </message>
    <message>
        <source>no video file given.</source>
        <translation>video dosyası verilmedi.</translation>
    </message>
    <message>
        <source>cannot write the log &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; günlüğü yazılamıyor: %2</translation>
    </message>
    <message>
        <source>there was no trace key yet; a new one was made, and it has made no mark.</source>
        <translation>henüz izleme anahtarı yoktu; yenisi oluşturuldu ve bununla henüz hiçbir işaret konmadı.</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension, with the fields %1, and with --recipients the list&apos;s own (default: {name}). A name another file of the batch writes, or a listed file holds, gets &quot; (2)&quot;, &quot; (3)&quot;, ... before its extension.</source>
        <translation>Çıktının uzantıdan önceki adı; %1 alanlarıyla ve --recipients ile listenin kendi alanlarıyla (varsayılan: {name}). Toplu işteki başka bir dosyanın yazdığı ya da listedeki bir dosyanın taşıdığı bir ad, uzantısından önce &quot; (2)&quot;, &quot; (3)&quot;, ... alır.</translation>
    </message>
    <message>
        <source>With --recipients: hide a mark in every copy&apos;s picture that names its recipient to --identify, even after the copy is re-encoded, scaled or cut.</source>
        <translation>--recipients ile: her kopyanın görüntüsüne, kopya yeniden kodlansa, ölçeklense ya da kırpılsa bile alıcısını --identify için adlandıran gizli bir işaret koy.</translation>
    </message>
    <message>
        <source>The key the hidden marks are made and read with (default: %1, made at first use). Back it up: without it no mark can be read.</source>
        <translation>Gizli işaretlerin konduğu ve okunduğu anahtar (varsayılan: %1, ilk kullanımda oluşturulur). Yedekleyin: o olmadan hiçbir işaret okunamaz.</translation>
    </message>
    <message>
        <source>Instead of stamping, name the recipient of --recipients whose copy this video is, from its hidden mark; exits 1 with &quot;no trace mark found&quot; when none is named.</source>
        <translation>Damgalamak yerine, bu videonun --recipients içindeki hangi alıcının kopyası olduğunu gizli işaretinden bul; hiçbiri bulunamazsa &quot;no trace mark found&quot; ile 1 koduyla çıkar.</translation>
    </message>
    <message>
        <source>--identify needs --recipients, the list the copies were made for.</source>
        <translation>--identify, kopyaların yapıldığı liste olan --recipients gerektirir.</translation>
    </message>
    <message>
        <source>--identify takes no FILE, --watch or --trace.</source>
        <translation>--identify DOSYA, --watch veya --trace almaz.</translation>
    </message>
    <message>
        <source>--trace-key goes with --trace or --identify.</source>
        <translation>--trace-key, --trace veya --identify ile kullanılır.</translation>
    </message>
    <message>
        <source>--trace needs --recipients: the mark names a recipient.</source>
        <translation>--trace, --recipients gerektirir: işaret bir alıcıyı adlandırır.</translation>
    </message>
    <message>
        <source>made a new trace key, %1; back it up: without it no mark can be read.</source>
        <translation>yeni bir izleme anahtarı oluşturuldu, %1; yedekleyin: o olmadan hiçbir işaret okunamaz.</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>çalışma önce durduruldu</translation>
    </message>
    <message>
        <source>With --trace: on (the default) puts the copies of a file together from two encodes of it, where its format allows; off encodes every copy.</source>
        <translation>--trace ile: on (varsayılan), biçimi izin verdiğinde bir dosyanın kopyalarını iki kodlamadan birleştirir; off her kopyayı kodlar.</translation>
    </message>
    <message>
        <source>--assemble must be on or off, not &apos;%1&apos;.</source>
        <translation>--assemble on ya da off olmalıdır, &apos;%1&apos; değil.</translation>
    </message>
</context>
<context>
    <name>CommandPlanner</name>
    <message>
        <source>sound track %1</source>
        <translation>ses parçası %1</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 (%3), which %4 carries.</source>
        <translation>Uyarlandı: %1, %4 biçiminin taşıdığı %2 (%3) olur.</translation>
    </message>
    <message>
        <source>frames repeated</source>
        <translation>kareler tekrarlandı</translation>
    </message>
    <message>
        <source>frames dropped</source>
        <translation>kareler atlandı</translation>
    </message>
    <message>
        <source>Adapted: picture format %1 becomes %2 for %3.</source>
        <translation>Uyarlandı: %3 için %1 görüntü biçimi %2 olur.</translation>
    </message>
    <message>
        <source>Adapted: picture size %1x%2 padded to %3x%4.</source>
        <translation>Uyarlandı: %1x%2 görüntü boyutu %3x%4 boyutuna doldurulur.</translation>
    </message>
    <message>
        <source>Adapted: %1 is tagged &quot;%2&quot;, the code %3 knows for &quot;%4&quot;.</source>
        <translation>Uyarlandı: %1, %3 biçiminin &quot;%4&quot; için bildiği &quot;%2&quot; koduyla etiketlenir.</translation>
    </message>
    <message>
        <source>no video stream</source>
        <translation>video akışı yok</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>%1x%2 piksellik görüntü kodu çözülemeyecek kadar büyük</translation>
    </message>
    <message>
        <source>Left out: %1, which holds no sound.</source>
        <translation>Dışarıda bırakıldı: %1, ses içermiyor.</translation>
    </message>
    <message numerus="yes">
        <source>Left out: %1, as %2 holds %n sound track(s).</source>
        <translation>
            <numerusform>Dışarıda bırakıldı: %1, çünkü %2 en fazla %n ses parçası taşır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adapted: %1 is mixed down from %2 to stereo for %3.</source>
        <translation>Uyarlandı: %3 için %1, %2 düzeninden stereoya indirilir.</translation>
    </message>
    <message>
        <source>Adapted: %1 is laid out as %2 instead of %3 for %4.</source>
        <translation>Uyarlandı: %4 için %1, %3 yerine %2 olarak düzenlenir.</translation>
    </message>
    <message>
        <source>Adapted: %1 is resampled from %2 Hz to %3 Hz for %4.</source>
        <translation>Uyarlandı: %4 için %1, %2 Hz yerine %3 Hz ile yeniden örneklenir.</translation>
    </message>
    <message>
        <source>subtitle stream %1 (%2%3)</source>
        <translation>altyazı akışı %1 (%2%3)</translation>
    </message>
    <message>
        <source>Left out: %1, as %2 holds no %3.</source>
        <translation>Dışarıda bırakıldı: %1, çünkü %2 %3 taşımaz.</translation>
    </message>
    <message>
        <source>picture subtitles</source>
        <translation>görüntü altyazıları</translation>
    </message>
    <message>
        <source>subtitles</source>
        <translation>altyazılar</translation>
    </message>
    <message>
        <source>Left out: picture stream %1 (%2); only the first picture is stamped.</source>
        <translation>Dışarıda bırakıldı: görüntü akışı %1 (%2); yalnızca ilk görüntü damgalanır.</translation>
    </message>
    <message>
        <source>Left out: attachment %1, as %2 holds no attachments.</source>
        <translation>Dışarıda bırakıldı: ek %1, çünkü %2 ek taşımaz.</translation>
    </message>
    <message>
        <source>Left out: data stream %1 (%2), which %3 does not hold.</source>
        <translation>Dışarıda bırakıldı: %3 biçiminin taşımadığı veri akışı %1 (%2).</translation>
    </message>
    <message>
        <source>Re-encoded: %1, whose last packet is cut short in the input (%2); it is encoded anew without it instead of copied.</source>
        <translation>Yeniden kodlandı: %1, son paketi girdide yarım kalmış (%2); kopyalanmak yerine o paket olmadan yeniden kodlanır.</translation>
    </message>
    <message>
        <source>Adapted: %1 becomes %2 text.</source>
        <translation>Uyarlandı: %1, %2 metni olur.</translation>
    </message>
</context>
<context>
    <name>CopyAssembly</name>
    <message>
        <source>A variant cannot be read: </source>
        <translation>Bir varyant okunamıyor: </translation>
    </message>
    <message>
        <source>A variant holds no picture.</source>
        <translation>Bir varyantta görüntü yok.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures differ in codec or time base.</source>
        <translation>İki varyantın görüntüleri codec veya zaman tabanında farklı.</translation>
    </message>
    <message>
        <source>The container &quot;%1&quot; cannot be written: %2</source>
        <translation>&quot;%1&quot; kapsayıcısı yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <translation>Bellek yetersiz.</translation>
    </message>
    <message>
        <source>The copy cannot be written: </source>
        <translation>Kopya yazılamıyor: </translation>
    </message>
    <message>
        <source>Variant 1 ends before variant 0: the two do not match.</source>
        <translation>Varyant 1, varyant 0&apos;dan önce bitiyor: ikisi eşleşmiyor.</translation>
    </message>
    <message>
        <source>The two variants&apos; pictures do not match at %1 s: their frames were coded differently.</source>
        <translation>İki varyantın görüntüleri %1 sn&apos;de eşleşmiyor: kareleri farklı kodlanmış.</translation>
    </message>
    <message>
        <source>Variant 1 goes on after variant 0 ends: the two do not match.</source>
        <translation>Varyant 1, varyant 0 bittikten sonra devam ediyor: ikisi eşleşmiyor.</translation>
    </message>
</context>
<context>
    <name>DoneCheck</name>
    <message>
        <source>it does not exist</source>
        <translation>mevcut değil</translation>
    </message>
    <message>
        <source>the input cannot be read: </source>
        <translation>girdi okunamıyor: </translation>
    </message>
</context>
<context>
    <name>EncodeJob</name>
    <message>
        <source>ffmpeg was not found in the program folder or on the search path.</source>
        <translation>ffmpeg program klasöründe veya arama yolunda bulunamadı.</translation>
    </message>
    <message>
        <source>No destination folder is set.</source>
        <translation>Hedef klasör ayarlanmamış.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; hedef klasörü yok.</translation>
    </message>
    <message>
        <source>The output would replace the input file.</source>
        <translation>Çıktı, girdi dosyasının yerine geçerdi.</translation>
    </message>
    <message>
        <source>Unknown output format &quot;%1&quot;.</source>
        <translation>Bilinmeyen çıktı biçimi &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the row was removed</source>
        <translation>satır kaldırıldı</translation>
    </message>
    <message>
        <source>
Commencing processing...
</source>
        <translation>
İşlem başlıyor...
</translation>
    </message>
    <message>
        <source>ffmpeg could not be started: %1</source>
        <translation>ffmpeg başlatılamadı: %1</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>&quot;%1&quot; yazı tipi dosyası %2; metin bunun yerine &quot;%3&quot; ile çizilirdi.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>yazı tipi olarak okunamıyor</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>mevcut değil</translation>
    </message>
    <message>
        <source>ffmpeg crashed.</source>
        <translation>ffmpeg çöktü.</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>çıkış kodu %1</translation>
    </message>
    <message>
        <source>ffmpeg wrote no output.</source>
        <translation>ffmpeg hiç çıktı yazmadı.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Processing completed successfully.</source>
        <translation>İşlem başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Not kept from the shared run (%1); made again on its own.</source>
        <translation>Ortak çalışmadan alınmadı (%1); ayrıca yeniden yapıldı.</translation>
    </message>
    <message>
        <source>Processing failed: </source>
        <translation>İşlem başarısız: </translation>
    </message>
    <message>
        <source>Assembled: %1 copies are put together from these two encodes, slot by slot.</source>
        <translation>Birleştirildi: %1 kopya bu iki kodlamadan dilim dilim birleştiriliyor.</translation>
    </message>
    <message>
        <source>Each copy is encoded: </source>
        <translation>Her kopya kodlanıyor: </translation>
    </message>
    <message>
        <source>one copy of this file is made.</source>
        <translation>bu dosyadan yalnızca bir kopya yapılıyor.</translation>
    </message>
    <message>
        <source>the visible stamp differs between recipients (it names a recipient&apos;s field, or moves along a path of each recipient&apos;s own).</source>
        <translation>görünür damga alıcıdan alıcıya değişiyor (alıcının bir alanını içeriyor ya da her alıcıya özgü bir yolda hareket ediyor).</translation>
    </message>
</context>
<context>
    <name>FontInstaller</name>
    <message>
        <source>cannot create the folder</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
</context>
<context>
    <name>FrameSource</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Dosyada görüntü yok.</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Görüntü kodeği için kod çözücü yok (%1).</translation>
    </message>
    <message>
        <source>No file is open.</source>
        <translation>Açık dosya yok.</translation>
    </message>
    <message>
        <source>The video has no picture at %1 s.</source>
        <translation>Videoda %1 sn noktasında görüntü yok.</translation>
    </message>
</context>
<context>
    <name>GraphRunner</name>
    <message>
        <source>The filter graph reads an input that is not there: [%1].</source>
        <translation>Filtre grafiği olmayan bir girdiyi okuyor: [%1].</translation>
    </message>
    <message>
        <source>The filter graph leaves an output unused: [%1].</source>
        <translation>Filtre grafiği bir çıktıyı kullanılmadan bırakıyor: [%1].</translation>
    </message>
    <message>
        <source>The filter graph has no output [vout].</source>
        <translation>Filtre grafiğinde [vout] çıktısı yok.</translation>
    </message>
    <message>
        <source>The filter graph gave no picture.</source>
        <translation>Filtre grafiği görüntü vermedi.</translation>
    </message>
</context>
<context>
    <name>IdentifyWindow</name>
    <message>
        <source>Identify a Copy</source>
        <translation>Kopyayı Tanımla</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Video:</source>
        <translation>Video:</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;All Files (*)</source>
        <translation>Videolar (*.mp4 *.mkv *.mov *.webm *.avi *.flv *.wmv *.mpg *.ts);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Recipients:</source>
        <translation>Alıcılar:</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Alıcılar (*.csv);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Tanımla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Names the recipient whose copy a video is, from the hidden trace mark in its picture. The list may have grown or been reordered since the copies were made.</source>
        <translation>Bir videonun hangi alıcının kopyası olduğunu, görüntüsündeki gizli izleme işaretinden bulur. Liste, kopyalar yapıldığından beri büyümüş ya da yeniden sıralanmış olabilir.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Okunuyor...</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>ImportantMessage</name>
    <message>
        <source>IMPORTANT</source>
        <translation>ÖNEMLİ</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>The logo &quot;%1&quot; does not say its size in pixels.</source>
        <translation>&quot;%1&quot; logosu piksel cinsinden boyutunu belirtmiyor.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a readable SVG file.</source>
        <translation>&quot;%1&quot; logosu okunabilir bir SVG dosyası değil.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; logosu yok.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is not a file.</source>
        <translation>&quot;%1&quot; logosu bir dosya değil.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; logosu okunamıyor: %2</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is a damaged PNG file.</source>
        <translation>&quot;%1&quot; logosu hasarlı bir PNG dosyası.</translation>
    </message>
    <message>
        <source>The logo &quot;%1&quot; is neither a PNG nor an SVG file.</source>
        <translation>&quot;%1&quot; logosu ne PNG ne de SVG dosyası.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <source>not a regular file: </source>
        <translation>normal bir dosya değil: </translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>adlandırılmış bir kanal</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>bir karakter aygıtı</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bir blok aygıtı</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>line %1 is not an option (they start with --): %2</source>
        <translation>%1. satır bir seçenek değil (seçenekler -- ile başlar): %2</translation>
    </message>
</context>
<context>
    <name>OutputCheck</name>
    <message>
        <source>The output cannot be read: </source>
        <translation>Çıktı okunamıyor: </translation>
    </message>
    <message>
        <source>The output holds no picture.</source>
        <translation>Çıktıda görüntü yok.</translation>
    </message>
    <message>
        <source>The output lasts %1 s, the input %2 s.</source>
        <translation>Çıktı %1 sn, girdi %2 sn sürüyor.</translation>
    </message>
    <message>
        <source>The input cannot be read: </source>
        <translation>Girdi okunamıyor: </translation>
    </message>
    <message>
        <source>The output&apos;s sound track %1 does not decode at its end: %2.</source>
        <translation>Çıktının %1. ses parçası sonunda çözülemiyor: %2.</translation>
    </message>
</context>
<context>
    <name>OutputFormats</name>
    <message>
        <source>no extension</source>
        <translation>uzantı yok</translation>
    </message>
    <message>
        <source>Adapted: the %1 picture becomes %2, %3&apos;s usual codec.</source>
        <translation>Uyarlandı: %1 görüntü, %3 biçiminin olağan kodeği %2 olur.</translation>
    </message>
    <message>
        <source>%1 files are not assembled from two encodes.</source>
        <translation>%1 dosyaları iki kodlamadan birleştirilmez.</translation>
    </message>
    <message>
        <source>%1 pictures are not assembled from two encodes.</source>
        <translation>%1 görüntüleri iki kodlamadan birleştirilmez.</translation>
    </message>
</context>
<context>
    <name>OutputName</name>
    <message>
        <source>unknown field &quot;{%1}&quot; (use %2)</source>
        <translation>bilinmeyen alan &quot;{%1}&quot; (%2 kullanın)</translation>
    </message>
    <message>
        <source>the name pattern is empty</source>
        <translation>ad kalıbı boş</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without its &quot;}&quot; (write &quot;{{&quot; for a brace)</source>
        <translation>kapanan &quot;}&quot; olmadan bir &quot;{&quot; (süslü parantez için &quot;{{&quot; yazın)</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without its &quot;{&quot; (write &quot;}}&quot; for a brace)</source>
        <translation>açan &quot;{&quot; olmadan bir &quot;}&quot; (süslü parantez için &quot;}}&quot; yazın)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot stand in a file name</source>
        <translation>&quot;%1&quot; bir dosya adında yer alamaz</translation>
    </message>
</context>
<context>
    <name>OutputNameMenu</name>
    <message>
        <source>Output Name: %1...</source>
        <translation>Çıktı Adı: %1...</translation>
    </message>
    <message>
        <source>

Not usable: </source>
        <translation>

Kullanılamaz: </translation>
    </message>
    <message>
        <source>Output Name</source>
        <translation>Çıktı Adı</translation>
    </message>
    <message>
        <source>The output&apos;s name before its extension. Fields: %1.
</source>
        <translation>Çıktının uzantıdan önceki adı. Alanlar: %1.
</translation>
    </message>
    <message>
        <source>From the recipients list: %1.
</source>
        <translation>Alıcı listesinden: %1.
</translation>
    </message>
    <message>
        <source>A name another file of the batch writes gets &quot; (2)&quot;, &quot; (3)&quot;, ...</source>
        <translation>Toplu işteki başka bir dosyanın yazdığı bir ad &quot; (2)&quot;, &quot; (3)&quot;, ... alır</translation>
    </message>
</context>
<context>
    <name>PartFiles</name>
    <message>
        <source>Cannot create a file in &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; içinde dosya oluşturulamıyor: %2</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Rendering…</source>
        <translation>Oluşturuluyor…</translation>
    </message>
    <message>
        <source>Time in the clip</source>
        <translation>Klipteki zaman</translation>
    </message>
    <message>
        <source>Add a video to preview the watermark.</source>
        <translation>Filigranı önizlemek için bir video ekleyin.</translation>
    </message>
    <message>
        <source>Preview - %1</source>
        <translation>Önizleme - %1</translation>
    </message>
    <message>
        <source>Preview - %1 (%2 × %3)</source>
        <translation>Önizleme - %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>Preview picture</source>
        <translation>Önizleme resmi</translation>
    </message>
    <message>
        <source>A frame of the selected video with the watermark as it will be stamped</source>
        <translation>Seçili videonun, filigranın damgalanacağı haliyle bir karesi</translation>
    </message>
</context>
<context>
    <name>QualityMenu</name>
    <message>
        <source>High (close to the source)</source>
        <translation>Yüksek (kaynağa yakın)</translation>
    </message>
    <message>
        <source>Compact (smaller files)</source>
        <translation>Sıkışık (daha küçük dosyalar)</translation>
    </message>
    <message>
        <source>Output &amp;Quality</source>
        <translation>Çıktı &amp;Kalitesi</translation>
    </message>
</context>
<context>
    <name>ReadWatch</name>
    <message>
        <source>no progress for %1 s</source>
        <translation>%1 sn boyunca ilerleme yok</translation>
    </message>
</context>
<context>
    <name>Recipients</name>
    <message>
        <source>The recipients file &quot;%1&quot; %2</source>
        <translation>&quot;%1&quot; alıcı dosyası %2</translation>
    </message>
    <message>
        <source>is empty: its first line must name the fields, and each further line is one recipient.</source>
        <translation>boş: ilk satır alanları adlandırmalı, sonraki her satır bir alıcı olmalı.</translation>
    </message>
    <message>
        <source>has text after a closing quote on line %1.</source>
        <translation>%1. satırda kapanan tırnaktan sonra metin var.</translation>
    </message>
    <message>
        <source>has a quote opened on line %1 that never closes.</source>
        <translation>%1. satırda açılıp hiç kapanmayan bir tırnak var.</translation>
    </message>
    <message>
        <source>has no name for field %1 on its first line.</source>
        <translation>ilk satırında %1. alan için ad yok.</translation>
    </message>
    <message>
        <source>names the field &quot;%1&quot; twice.</source>
        <translation>&quot;%1&quot; alanını iki kez adlandırıyor.</translation>
    </message>
    <message>
        <source>names the fields (%1) but lists no recipient: add one line per recipient after the first.</source>
        <translation>alanları (%1) adlandırıyor ama hiç alıcı listelemiyor: ilk satırdan sonra her alıcı için bir satır ekleyin.</translation>
    </message>
    <message>
        <source>has %1 values for recipient %2, but its first line names %3 fields.</source>
        <translation>%2. alıcı için %1 değer içeriyor, ama ilk satırı %3 alan adlandırıyor.</translation>
    </message>
    <message>
        <source>Cannot read the recipients file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; alıcı dosyası okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>RecipientsWindow</name>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>İçe Aktar...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>No Recipients</source>
        <translation>Alıcı Yok</translation>
    </message>
    <message>
        <source>Recipients (*.csv);;All Files (*)</source>
        <translation>Alıcılar (*.csv);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>No recipients: each file is stamped once. Import a CSV file whose first line names the fields to stamp one copy per recipient.</source>
        <translation>Alıcı yok: her dosya bir kez damgalanır. Her alıcı için bir kopya damgalamak üzere ilk satırı alanları adlandıran bir CSV dosyası içe aktarın.</translation>
    </message>
    <message>
        <source>%1 — each file is stamped once per recipient. Use the fields in the text and the output name as %2.</source>
        <translation>%1 — her dosya her alıcı için bir kez damgalanır. Alanları metinde ve çıktı adında %2 olarak kullanın.</translation>
    </message>
    <message>
        <source>Hidden trace mark in every copy</source>
        <translation>Her kopyada gizli izleme işareti</translation>
    </message>
    <message>
        <source>Each copy carries a mark no viewer sees that names its recipient, even after the copy is re-encoded, scaled or cut. File &gt; Identify a Copy... reads it. It is made with the trace key in %1: back that file up.</source>
        <translation>Her kopya, hiçbir izleyicinin görmediği ve kopya yeniden kodlansa, ölçeklense ya da kırpılsa bile alıcısını adlandıran bir işaret taşır. Dosya &gt; Kopyayı Tanımla... onu okur. İşaret, %1 içindeki izleme anahtarıyla yapılır: o dosyayı yedekleyin.</translation>
    </message>
    <message>
        <source>Each copy is encoded.</source>
        <translation>Her kopya kodlanır.</translation>
    </message>
    <message>
        <source>Each copy is encoded: the text names a recipient&apos;s field.</source>
        <translation>Her kopya kodlanır: metin alıcının bir alanını içeriyor.</translation>
    </message>
    <message>
        <source>Each copy is encoded: %1 files are not assembled from two encodes.</source>
        <translation>Her kopya kodlanır: %1 dosyaları iki kodlamadan birleştirilmez.</translation>
    </message>
    <message>
        <source>Copies are assembled: each file is encoded twice, and every copy is put together from the two, which costs about what copying the file costs.</source>
        <translation>Kopyalar birleştirilir: her dosya iki kez kodlanır ve her kopya bu ikisinden birleştirilir; bu da aşağı yukarı dosyayı kopyalamak kadar sürer.</translation>
    </message>
</context>
<context>
    <name>StampFilter</name>
    <message>
        <source>The video&apos;s frame rate is unknown, so {timecode} cannot be drawn.</source>
        <translation>Videonun kare hızı bilinmiyor, bu yüzden {timecode} çizilemiyor.</translation>
    </message>
    <message>
        <source>The picture&apos;s size is unknown, so the moving logo and text cannot be laid out.</source>
        <translation>Görüntünün boyutu bilinmiyor, bu yüzden hareketli logo ve metin yerleştirilemiyor.</translation>
    </message>
    <message>
        <source>The text cannot be measured: %1.</source>
        <translation>Metin ölçülemiyor: %1.</translation>
    </message>
</context>
<context>
    <name>StampMotion</name>
    <message>
        <source>the speed of &apos;%1&apos; must be a percentage of the picture&apos;s width per second, above 0 and at most 1000.</source>
        <translation>&apos;%1&apos; hızı, saniyede görüntü genişliğinin yüzdesi olarak 0&apos;dan büyük ve en fazla 1000 olmalı.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs the seconds between jumps, at least 0.1 (jump:5).</source>
        <translation>&apos;%1&apos; için atlamalar arasındaki saniye gerekir, en az 0.1 (jump:5).</translation>
    </message>
    <message>
        <source>unknown motion &apos;%1&apos; (use none, bounce[:SPEED], jump:SECONDS or scroll[:SPEED]).</source>
        <translation>bilinmeyen hareket &apos;%1&apos; (none, bounce[:SPEED], jump:SECONDS veya scroll[:SPEED] kullanın).</translation>
    </message>
</context>
<context>
    <name>StampPreview</name>
    <message>
        <source>The file holds no picture to stamp.</source>
        <translation>Dosyada damgalanacak görüntü yok.</translation>
    </message>
    <message>
        <source>The logo %1 cannot be read: %2</source>
        <translation>%1 logosu okunamıyor: %2</translation>
    </message>
    <message>
        <source>No picture is loaded.</source>
        <translation>Yüklü görüntü yok.</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; %2; the text would be drawn in &quot;%3&quot; instead.</source>
        <translation>&quot;%1&quot; yazı tipi dosyası %2; metin bunun yerine &quot;%3&quot; ile çizilirdi.</translation>
    </message>
    <message>
        <source>cannot be read as a font</source>
        <translation>yazı tipi olarak okunamıyor</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>mevcut değil</translation>
    </message>
</context>
<context>
    <name>StampText</name>
    <message>
        <source>The text cannot hold a NUL character.</source>
        <translation>Metin NUL karakteri içeremez.</translation>
    </message>
    <message>
        <source>{timecode} can only stand once, at the end of the text.</source>
        <translation>{timecode} yalnızca bir kez, metnin sonunda yer alabilir.</translation>
    </message>
</context>
<context>
    <name>StyleWindow</name>
    <message>
        <source>Top - Left</source>
        <translation>Üst - Sol</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Üst - Sağ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Alt - Sol</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Alt - Sağ</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Filigran Stili</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opaklık:</translation>
    </message>
    <message>
        <source>Font size in pixels (main window)</source>
        <translation>Piksel cinsinden boyut (ana pencere)</translation>
    </message>
    <message>
        <source>Percent of the picture height:</source>
        <translation>Görüntü yüksekliğinin yüzdesi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Outline:</source>
        <translation>Dış çizgi:</translation>
    </message>
    <message>
        <source>Outline colour:</source>
        <translation>Dış çizgi rengi:</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kutu</translation>
    </message>
    <message>
        <source>Draw a box behind the text</source>
        <translation>Metnin arkasına kutu çiz</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>İç boşluk:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Yer:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Kenar boşluğu:</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source> % of the height</source>
        <translation> % yükseklik</translation>
    </message>
    <message>
        <source>The logo alone, without the text</source>
        <translation>Metin olmadan yalnızca logo</translation>
    </message>
    <message>
        <source>Motion and timing</source>
        <translation>Hareket ve zamanlama</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Sekme</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Atlama</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Kayma</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>Hareket:</translation>
    </message>
    <message>
        <source> % of the width per second</source>
        <translation> % genişlik / saniye</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hız:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Jump every:</source>
        <translation>Atlama aralığı:</translation>
    </message>
    <message>
        <source>The same seed draws the same places again</source>
        <translation>Aynı tohum aynı yerleri yeniden verir</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Tohum:</translation>
    </message>
    <message>
        <source>the start (seconds or h:mm:ss)</source>
        <translation>başlangıç (saniye veya h:mm:ss)</translation>
    </message>
    <message>
        <source>the end</source>
        <translation>son</translation>
    </message>
    <message>
        <source>always</source>
        <translation>her zaman</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Show from:</source>
        <translation>Gösterim başı:</translation>
    </message>
    <message>
        <source>Until:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Fade:</source>
        <translation>Geçiş:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>name or #RRGGBB</source>
        <translation>ad veya #RRGGBB</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Renk seçin</translation>
    </message>
    <message>
        <source>Logo Images (*.png *.svg);;All Files (*)</source>
        <translation>Logo Görüntüleri (*.png *.svg);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Outline colour</source>
        <translation>Dış çizgi rengi</translation>
    </message>
    <message>
        <source>Box colour</source>
        <translation>Kutu rengi</translation>
    </message>
    <message>
        <source>Logo file</source>
        <translation>Logo dosyası</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Emeği Geçenler...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Nasıl kaldırılır...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lisans...</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Dosya bulunamadı!</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Dosya Ekle</translation>
    </message>
    <message>
        <source>Add Files to the list</source>
        <translation>Listeye dosya ekle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Preview the watermark</source>
        <translation>Filigranı önizle</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Show Aboutbox</source>
        <translation>Hakkında penceresini göster</translation>
    </message>
    <message>
        <source>Video File</source>
        <translation>Video Dosyası</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Use a TrueType font file of your own</source>
        <translation>Kendi TrueType yazı tipi dosyanızı kullanın</translation>
    </message>
    <message>
        <source>Use the font that comes with the program</source>
        <translation>Programla gelen yazı tipini kullanın</translation>
    </message>
    <message>
        <source>Watermark Location:</source>
        <translation>Filigran Konumu:</translation>
    </message>
    <message>
        <source>Top - Left</source>
        <translation>Üst - Sol</translation>
    </message>
    <message>
        <source>Top - Right</source>
        <translation>Üst - Sağ</translation>
    </message>
    <message>
        <source>Bottom - Left</source>
        <translation>Alt - Sol</translation>
    </message>
    <message>
        <source>Bottom - Right</source>
        <translation>Alt - Sağ</translation>
    </message>
    <message>
        <source>Change Destination Folder</source>
        <translation>Hedef Klasörü Değiştir</translation>
    </message>
    <message>
        <source>START</source>
        <translation>BAŞLAT</translation>
    </message>
    <message>
        <source>Cannot save the recipients file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; alıcı dosyası kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.

Create it?</source>
        <translation>&quot;%1&quot; hedef klasörü yok.

Oluşturulsun mu?</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; could not be created.</source>
        <translation>&quot;%1&quot; hedef klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Select folder:</source>
        <translation>Klasör seçin:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>True Type Font (*.ttf)</source>
        <translation>TrueType Yazı Tipi (*.ttf)</translation>
    </message>
    <message>
        <source>The font file &quot;%1&quot; could not be copied into the font folder &quot;%2&quot;: %3

The previous font stays in use.</source>
        <translation>&quot;%1&quot; yazı tipi dosyası &quot;%2&quot; yazı tipi klasörüne kopyalanamadı: %3

Önceki yazı tipi kullanılmaya devam ediyor.</translation>
    </message>
    <message>
        <source>The destination folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; hedef klasörü yok.</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DURDUR</translation>
    </message>
    <message>
        <source>Stop the batch; the file being encoded is left as it was</source>
        <translation>Toplu işi durdur; kodlanmakta olan dosya olduğu gibi bırakılır</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodlanıyor</translation>
    </message>
    <message>
        <source>Encoding file %1 of %2</source>
        <translation>Dosya kodlanıyor: %1/%2</translation>
    </message>
    <message>
        <source>Finished: %1 OK</source>
        <translation>Bitti: %1 tamam</translation>
    </message>
    <message>
        <source>, %1 Error</source>
        <translation>, %1 hata</translation>
    </message>
    <message>
        <source>, %1 Stopped</source>
        <translation>, %1 durduruldu</translation>
    </message>
    <message>
        <source>A batch is running. Stop it and quit?</source>
        <translation>Bir toplu iş çalışıyor. Durdurup çıkılsın mı?</translation>
    </message>
    <message>
        <source>Watermark Style: colours, box, outline, positions and a logo</source>
        <translation>Filigran Stili: renkler, kutu, dış çizgi, konumlar ve logo</translation>
    </message>
    <message>
        <source>Watermark Style</source>
        <translation>Filigran Stili</translation>
    </message>
    <message>
        <source>The size follows the picture (Watermark Style)</source>
        <translation>Boyut görüntüye göre ayarlanır (Filigran Stili)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>Dosya &amp;Ekle...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>&amp;Günlüğü Göster</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Çevrimiçi &amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Update Notifications</source>
        <translation>Güncelleme &amp;Bildirimleri</translation>
    </message>
    <message>
        <source>Send &amp;Feedback...</source>
        <translation>Geri Bildirim &amp;Gönder...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Open Output Folder</source>
        <translation>Çıktı Klasörünü &amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Play Output</source>
        <translation>Çıktıyı &amp;Oynat</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Önizleme...</translation>
    </message>
    <message>
        <source>&amp;Recipients...</source>
        <translation>&amp;Alıcılar...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Gö&amp;rünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Video files</source>
        <translation>Video dosyaları</translation>
    </message>
    <message>
        <source>The files to stamp and their status. Delete removes the selected rows; the Menu key opens a row&apos;s commands.</source>
        <translation>Damgalanacak dosyalar ve durumları. Delete seçili satırları kaldırır; Menü tuşu bir satırın komutlarını açar.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Batch progress</source>
        <translation>Toplu iş ilerlemesi</translation>
    </message>
    <message>
        <source>Watermark &amp;Text:</source>
        <translation>Filigran &amp;Metni:</translation>
    </message>
    <message>
        <source>&amp;Change Font</source>
        <translation>Yazı &amp;Tipi Seç</translation>
    </message>
    <message>
        <source>Default Fo&amp;nt</source>
        <translation>&amp;Varsayılan Yazı</translation>
    </message>
    <message>
        <source>Font Si&amp;ze:</source>
        <translation>&amp;Boyut:</translation>
    </message>
    <message>
        <source>&amp;Output:</source>
        <translation>Çı&amp;ktı:</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>Hede&amp;f:</translation>
    </message>
    <message>
        <source>Watermark &amp;Style...</source>
        <translation>Filigran &amp;Stili...</translation>
    </message>
    <message>
        <source>St&amp;yle...</source>
        <translation>St&amp;il...</translation>
    </message>
    <message>
        <source>Identify a Copy...</source>
        <translation>Kopyayı Tanımla...</translation>
    </message>
    <message>
        <source>%1 encoding, %2 of %3 done</source>
        <translation>%1 kodlanıyor, %2/%3 tamamlandı</translation>
    </message>
    <message>
        <source>assembling %1</source>
        <translation>birleştiriliyor %1</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>I like it!</source>
        <translation>Beğendim!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Beğenmedim!</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Geri bildiriminiz bizim için çok değerli.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Neyi beğendiniz ya da beğenmediniz?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>E-postamı ekle:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>%1 feedback</source>
        <translation>%1 geri bildirimi</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Geçersiz e-posta adresi!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Your feedback is received.<byte value="xd"/><byte value="xd"/>Thank you!</source>
        <translation>Geri bildiriminiz alındı.<byte value="xd"/><byte value="xd"/>Teşekkürler!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.<byte value="xd"/><byte value="xd"/>Please try again later.</source>
        <translation>Bir sorun oluştu. Geri bildiriminiz iletilemedi.<byte value="xd"/><byte value="xd"/>Lütfen daha sonra yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TextMeasure</name>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>the text cannot be drawn with the font &quot;%1&quot;</source>
        <translation>metin &quot;%1&quot; yazı tipiyle çizilemiyor</translation>
    </message>
</context>
<context>
    <name>TraceIdentify</name>
    <message>
        <source>The file holds no picture.</source>
        <translation>Dosyada görüntü yok.</translation>
    </message>
    <message>
        <source>the picture of %1x%2 pixels is too large to decode</source>
        <translation>%1x%2 piksellik görüntü çözülemeyecek kadar büyük</translation>
    </message>
    <message>
        <source>No decoder for the picture&apos;s codec (%1).</source>
        <translation>Görüntünün kodeki (%1) için kod çözücü yok.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded.</source>
        <translation>Dosyanın hiçbir görüntüsü çözülemedi.</translation>
    </message>
    <message>
        <source>No picture of the file could be decoded: %1.</source>
        <translation>Dosyanın hiçbir görüntüsü çözülemedi: %1.</translation>
    </message>
    <message>
        <source>the chance that a copy without this mark agrees as well: %1</source>
        <translation>bu işareti taşımayan bir kopyanın da eşleşme olasılığı: %1</translation>
    </message>
    <message>
        <source>%1 of %2 slots agree</source>
        <translation>eşleşen yuva: %1/%2</translation>
    </message>
    <message>
        <source>best: %1; %2</source>
        <translation>en iyi sonuç: %1; %2</translation>
    </message>
    <message>
        <source>no slot could be read</source>
        <translation>hiçbir yuva okunamadı</translation>
    </message>
</context>
<context>
    <name>TraceKey</name>
    <message>
        <source>it does not hold a trace key (%1 hexadecimal digits)</source>
        <translation>bir izleme anahtarı içermiyor (%1 onaltılık basamak)</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be read: %2</source>
        <translation>%1 izleme anahtarı okunamıyor: %2</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be used: %2.</source>
        <translation>%1 izleme anahtarı kullanılamıyor: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the trace key cannot be made.</source>
        <translation>İzleme anahtarı için %1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The trace key %1 cannot be written: %2</source>
        <translation>%1 izleme anahtarı yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>UpdateNotice</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>GÜNCELLEME VAR</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>%1 %2 sürümünü indirmek için tıklayın</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;All Files (*)</source>
        <translation>Video Dosyaları (%1);;Tüm Dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>WatchService</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the watch folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; izleme klasörü yok.</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot move &quot;%1&quot; into &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; içine taşınamıyor: %3</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as done: %2</source>
        <translation>&quot;%1&quot; tamamlandı olarak kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>cannot record &quot;%1&quot; as failed: %2</source>
        <translation>&quot;%1&quot; başarısız olarak kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>the run was stopped first</source>
        <translation>çalışma önce durduruldu</translation>
    </message>
</context>
</TS>
