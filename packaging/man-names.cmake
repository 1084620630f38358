# The manual pages' NAME lines in each shipped language, as whatis and apropos show them; the rest of
# a translated page is the English text. One entry: language|page|name line.
set(LUMETTA_MAN_NAMES
    "de|lumetta|eine Textzeile auf jedes Bild einer Reihe von Videos stempeln"
    "de|lumetta-cli|eine Textzeile auf jedes Bild von Videos stempeln, ohne Fenster"
    "fr|lumetta|apposer une ligne de texte sur chaque image d'un lot de vidéos"
    "fr|lumetta-cli|apposer une ligne de texte sur chaque image de vidéos, sans fenêtre"
    "es|lumetta|estampar una línea de texto en cada fotograma de un lote de vídeos"
    "es|lumetta-cli|estampar una línea de texto en cada fotograma de vídeos, sin ventana"
    "pt_BR|lumetta|aplicar uma linha de texto em cada quadro de um lote de vídeos"
    "pt_BR|lumetta-cli|aplicar uma linha de texto em cada quadro de vídeos, sem janela"
    "it|lumetta|imprimere una riga di testo su ogni fotogramma di un lotto di video"
    "it|lumetta-cli|imprimere una riga di testo su ogni fotogramma di video, senza finestra"
    "tr|lumetta|bir grup videonun her karesine bir satır metin damgalar"
    "tr|lumetta-cli|videoların her karesine pencere olmadan bir satır metin damgalar"
    "ru|lumetta|наносит строку текста на каждый кадр пакета видео"
    "ru|lumetta-cli|наносит строку текста на каждый кадр видео, без окна"
    "zh_CN|lumetta|在一批视频的每一帧上加印一行文字"
    "zh_CN|lumetta-cli|在视频的每一帧上加印一行文字，无需窗口"
    "ja|lumetta|複数の動画のすべてのフレームに 1 行のテキストを入れる"
    "ja|lumetta-cli|ウィンドウなしで動画のすべてのフレームに 1 行のテキストを入れる")
