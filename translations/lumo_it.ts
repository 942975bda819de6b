<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>Indirizzo MAC LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>Indirizzo MAC WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Modifica seriale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Inserisci il numero di serie</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Inserisci l&apos;ID campione</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Campioni in attesa ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Aggiornamento curva</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rete</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Backup della scheda piatto rotante, attendere!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Backup della scheda di controllo test in corso, attendere!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Backup della scheda canali, attendere!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Ripristino della scheda di controllo test in corso, attendere!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Ripristino della scheda piatto rotante, attendere!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Ripristino della scheda canali, attendere!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Errore di comunicazione, backup del parametro 1 della scheda di controllo test non riuscito!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Errore di comunicazione, backup del parametro 2 della scheda di controllo test non riuscito!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Errore di comunicazione, ripristino del parametro 1 della scheda di controllo test non riuscito!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Errore di comunicazione, ripristino del parametro 2 della scheda di controllo test non riuscito!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Backup dati
scheda piatto</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Backup dati
scheda controllo test</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Backup dati
scheda canali</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Ripristino dati
scheda piatto</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Ripristino dati
scheda controllo test</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Ripristino dati
scheda canali</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Backup della scheda di controllo test?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Backup del parametro 1 della scheda di controllo test…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Ripristinare i parametri della scheda di controllo test?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Avvio ripristino dati 1 della scheda di controllo test…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Ripristinare i parametri della scheda piatto rotante?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Ripristinare i parametri della scheda canali?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Eseguire il backup della scheda piatto rotante?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Sostituire la scheda canali?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>I dati restituiti non sono in formato JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Connessione di rete scarsa, timeout della connessione</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Errore di accesso, messaggio di errore:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Errore di accesso</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Un valore di accesso contiene un a capo</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Nome utente, password o ID client troppo lunghi</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Errore recupero tipi di test!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Errore di formato dei dati JSON restituiti: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Errore recupero info sito</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Verifica del pacchetto di aggiornamento non riuscita, scaricalo di nuovo!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Download del pacchetto di aggiornamento non riuscito, riprova</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Errore di formato dei dati JSON restituiti: id non è un intero</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Nome utente o password troppo lunghi per accedere via Wi-Fi. Ciascuno contiene al massimo %1 caratteri; una lettera accentata o non latina conta come due, un carattere cinese come tre.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Info CQ: inseriscile a mano o importa una card ID CQ!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Strisce:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Striscia:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importa card ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>CQ</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Arresta CQ</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Per T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Per T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Info CQ:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Pos. rif. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Pos. rif. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Target C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Soglia C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Metodo CQ:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Soglia (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Risultato CQ:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Valore C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valore T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valore T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>CQ in corso...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>L&apos;analita CQ è scaduto!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Info CQ importate!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Nessuna info CQ!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Spingi la striscia fino in fondo!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Test singolo in corso!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Test in serie in corso!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Avvia CQ</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Esegui prima il CQ!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Striscia %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>CQ superato</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>CQ non superato, contatta il produttore!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Non superato: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Striscia nuda</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Cassetta</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Intervallo: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Card vecchia</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Card nuova</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test cassetta</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test striscia</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Input non valido, controlla!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Modifiche non salvate. Uscire comunque?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Ripristinare le posizioni C/T predefinite?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Ripristinato!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n linea</numerusform>
            <numerusform>%n linee</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n linea:</numerusform>
            <numerusform>%n linee:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Preimpostata</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Effettiva</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valore T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Test in corso...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Salvataggio risultato non riuscito!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Nessun backup completo dei parametri della scheda di controllo test, ripristino rifiutato!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Errore init CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Importazione card ID non riuscita, riprova!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Backup dei parametri non riuscito, riprova!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Backup del parametro 2 della scheda di controllo test…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Backup dei parametri riuscito, procedi con la sostituzione della scheda!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Dati inviati e ricevuti diversi, ripristino parametro 1 non riuscito!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Avvio ripristino dati 2 della scheda di controllo test…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Ripristino dati della scheda di controllo test completato!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Lettura ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nessuna immagine firmware da inviare alla scheda.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>L&apos;immagine firmware supera %1 byte.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>La scheda ha smesso di rispondere durante l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>La scheda ha chiesto la pagina %1 di un&apos;immagine di %2 pagine.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Impossibile leggere la pagina %1 dell&apos;immagine firmware.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>La scheda non ha potuto cancellare la memoria flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>La scheda ha inviato una richiesta sconosciuta (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>La scheda non ha completato l&apos;aggiornamento entro %1 secondi.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>La scheda ha continuato a chiedere la pagina %1 dell&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Uniformità</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Div. CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescenza</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Freq. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Ritardo fase</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Freq. camp.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Tempo-risolta</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Punti quantici</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Corsa motore</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Ritardo scans. codice</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Ritardo scans. striscia</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Regol. ritardo scans.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Finestra scans.</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Sorgente luce 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Sorgente luce 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Punti campion.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Freq. codice</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Ritardo 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Esterno</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Piastra</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Striscia</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Codice laser interno</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Codice 1D a specchio</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Codice 2D a specchio</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fluor.
tempo-risolta</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fluor. punti
quantici</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Scrivi parametri</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Leggi parametri</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Guadagno fluor.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Guadagno oro</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Uniformità fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Uniformità oro</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Striscia %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Guadagno segnale</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Leggi parametri</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Scrivi parametri</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Input non valido, controlla!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Pos. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Pos. reale CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valore CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analita</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatore</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Sottoanalita</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Esportazione dati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Sito</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatore</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Tipo di test</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Risultato complessivo</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Sostanza</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Risultato</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Rapporto</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Sostanza</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Risultato</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Rapporto</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Sostanza</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Risultato</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Rapporto</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Sostanza</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Risultato</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Rapporto</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Sostanza</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Risultato</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Rapporto</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Valore</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_PosReale</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_PosReale</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_PosReale</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_PosReale</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_PosReale</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_PosReale</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Debolmente positivo</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>N. di serie lettore</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Versione software lettore</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervallo test</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensità linea</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riuscita</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodaggio</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Conc. preimp.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Esporta dati</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Test automatico</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Carica nel cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Carica su LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>ID campione auto</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funzioni utente</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funzioni strumento</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Controllo pos. card</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Modalità laboratorio</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>N. cliente</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Non salvato</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Riscaldamento incubaz.</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Modalità codice QR interno</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>L&apos;ID è troppo lungo. Entrano al massimo %1 caratteri; un carattere cinese, greco o cirillico occupa lo spazio di due.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Caratteri che la registrazione non può conservare: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Byte che non formano alcun carattere: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Caratteri di controllo (non visibili): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Guadagno concentraz.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Striscia</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Formato non valido, reinserisci!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Ripristinare tutti i guadagni degli analiti?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Ripristinare tutti i guadagni dei lotti?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Ripristinare tutti gli intervalli rif. degli analiti?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Nota: tocca l&apos;elenco per modificare il guadagno</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importa config.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>N. analita</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lotto codice</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nome analita</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lotto reagente</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Nota: tocca l&apos;elenco per modificare l&apos;intervallo di riferimento</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Lettura nuova curva, attendere...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>N. analita</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lotto codice</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nome analita</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lotto reagente</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Seleziona un analita!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Errore di memorizzazione dati. È necessario il ripristino di fabbrica e tutti i dati andranno persi. Continuare?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Lingua importata, riavvia per completare l&apos;aggiornamento!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>La cassetta è stata rimossa, riavvia il test.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Pronto, avvia il test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Test singolo</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analiti</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Test in serie</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installazione, attendere...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Curva temperatura</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Errore memoria flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Errore memorizzazione parametri canale</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Un componente di rilevamento è guasto, contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Checksum dati canale errato, errore di configurazione</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Il canale non corrisponde al produttore 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Valore parametro canale errato</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Errore motore</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensore di temperatura anomalo!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Timeout comando di campionamento</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Errore strumento</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Nessuna card ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nessun dato!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione fallita!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analita: %1  Lotto: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Errore di comunicazione CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Modulo di riscaldamento anomalo!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analita %1-%2 importato
 Analita: %3  Lotto: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>L&apos;installazione non è riuscita per %1 avvii consecutivi.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Il firmware della scheda %1 non è stato installato: %2 È stato messo da parte e non verrà installato di nuovo.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Ha %1 byte, mentre un firmware della scheda ha da %2 a %3 byte.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Il firmware della scheda %1 non è stato installato: %2 È stato eliminato.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Il cambio di lingua richiede un riavvio. Continuare?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Ricorda password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Accesso auto</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Nome utente o password errati!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Comunicazione con il meccanismo non riuscita, controlla lo strumento!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Card ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Pos. scansione</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Leggi doc.
identità</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centratura spot</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Sensore posizione</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test di carico</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Invio CAN non riuscito</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Scrittura ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Errore card ID: nessuna card ID rilevata</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Errore card ID: nessun dato</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Lettura/scrittura card ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Errore lettura/scrittura card ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Vuoi riavviare ora lo strumento per completare l&apos;aggiornamento?
Per evitare la perdita di dati, esporta le registrazioni dei test prima del riavvio.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Aggiungi un nuovo tipo di test scansionando il codice QR fornito nel kit di test.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Indirizzo IP del PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Porta del PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Connessione non riuscita!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Errore URL download versione!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Impossibile ottenere le informazioni sull&apos;aggiornamento</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>La lente del lettore è sporca, contatta il tuo responsabile!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Il test non è inserito correttamente oppure la lente del lettore è sporca. Reinserisci il test; se il messaggio ricompare, contatta il responsabile!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Impostazioni LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Porta LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>IP remoto</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protocollo LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protocollo 1 (1 canale)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protocollo 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Carica su LIS dopo ogni test</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Software PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Carta d&apos;identità</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Analista</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Ora di stampa</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Istituto</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>N. documento</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>N. lotto</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Ora prelievo</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Interv. rif.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Contenuto stampa</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Porta stampante non aperta: nulla è stato stampato.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>La stampante non ha ricevuto l&apos;intera stampa.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riuscita</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Data/ora: </translation>
    </message>
    <message>
        <source>T1: </source>
        <translation>T1: </translation>
    </message>
    <message>
        <source>T2: </source>
        <translation>T2: </translation>
    </message>
    <message>
        <source>T3: </source>
        <translation>T3: </translation>
    </message>
    <message>
        <source>T4: </source>
        <translation>T4: </translation>
    </message>
    <message>
        <source>Verification: </source>
        <translation>Verifica: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linee</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linee</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linee</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linee</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Tipo di test: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Rapporto di test</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Target C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Soglia C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Soglia (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Misurato</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Ora CQ</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Risultato CQ</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Preimpostata</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Effettiva</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valore T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Target T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Soglia T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valore T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Target T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Soglia T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Nessuna registrazione precedente</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Impossibile leggere la registrazione precedente</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Nessuna registrazione successiva</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1st confirmation</source>
        <translation>1ª conferma</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2ª conferma</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Controllo positivo</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Controllo animale</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Debolmente positivo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Chiavetta USB non trovata!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Impossibile ottenere i tipi di test</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Intervallo di riferimento</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>N. prodotto (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Striscia</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Card 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Card 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Card 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Card 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Card 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Risultato %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Nota: separa più intervalli con un punto e virgola (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Numero analita errato!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Ripristinare gli intervalli rif. predefiniti?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Ripristino fallito</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N. doc.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID camp.:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>A</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>G</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Leggi carta d&apos;identità</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Info analita</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID camp.:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N. doc.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Analista:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analita: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Nessun dato per l&apos;analita %1, lotto %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Fine modalità</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Inserisci la password di amministratore</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Password errata, reinseriscila!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Modalità fabbrica</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Ora sistema</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Rete</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Nota: lo strumento può solo riscaldare. Un target sotto la temperatura ambiente non può essere mantenuto con precisione!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Target attuale (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Compensazione</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Temperatura target fuori intervallo</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura impostata</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>D</source>
        <translation>G</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Impossibile impostare l&apos;ora di sistema!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Pos. C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Esporta log</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Ripristinare le impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Copia di logbak.txt non riuscita!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Copia di log.txt non riuscita!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Copia completata!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Salvataggio del firmware non riuscito, scaricalo di nuovo!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Il nuovo firmware è stato scaricato. Riavviare ora lo strumento per completare l&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Download del firmware completato, vuoi installare ora l&apos;aggiornamento? Lo strumento si riavvierà automaticamente al termine dell&apos;installazione.</translation>
    </message>
</context>
<context>
    <name>WifiManagerWidget</name>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WLAN配置</source>
        <translation>Impostazioni WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>WLAN attuale</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>WLAN disponibili</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Connessione, attendere</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Connetti a</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Password per %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Connessione a </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Più chiaro</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Più scuro</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Luminosità: livello %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Scegli il test da eseguire</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Leggi nuova curva</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Impossibile selezionare l&apos;analita</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Come vuoi connetterti a Internet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Connetti con cavo Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Scegli il metodo di esportazione</translation>
    </message>
    <message>
        <source> Excel</source>
        <translation> Excel</translation>
    </message>
    <message>
        <source> CSV</source>
        <translation> CSV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>en</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>frmNum</name>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>historyWgt</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sincronizzato:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Risultati test</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag. su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag. giù</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Debolmente positivo</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Esportazione dati completata!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Errore di esportazione dati!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Seleziona dati da esportare</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Tutti i dati</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Seleziona dati</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nessun dato!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Vuoi davvero cancellare la registrazione?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Registrazione cancellata!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Impossibile cancellare!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Registrazioni test</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Esegui test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Accedi ora </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>In questa fase si consiglia un test di verifica. Prima del test tieni a portata di mano un termometro e una striscia di verifica. Puoi avviare i test di verifica nelle impostazioni.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Password errata!</translation>
    </message>
</context>
<context>
    <name>http_pemzo</name>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>The response timed out, please try again!</source>
        <translation>Tempo di risposta scaduto, riprova!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Richiesta non riuscita, messaggio di errore:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Errore di comunicazione dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>I dati restituiti non sono in formato JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Errore di formato dei dati JSON restituiti</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token non è una stringa</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Errore di formato dei dati JSON restituiti: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Errore di formato dei dati JSON restituiti: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Errore di formato dei dati JSON restituiti: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Errore di formato dei dati JSON restituiti: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Errore di formato dei dati JSON restituiti!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Errore di formato dei dati JSON restituiti: id non è un intero</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Errore di formato dei dati JSON restituiti: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Errore di accesso, messaggio di errore:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Errore di accesso</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Errore nel recupero delle info utente, messaggio di errore:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Impossibile ottenere le informazioni utente</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Impossibile ottenere i tipi di test, messaggio di errore:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Impossibile ottenere i tipi di test</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Errore di formato dei dati JSON restituiti: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analiti del sito non salvati</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Impossibile ottenere le info sul sito, messaggio di errore:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Impossibile ottenere le info sul sito</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Impossibile ottenere le info sull&apos;aggiornamento, messaggio di errore:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Collega il cavo di rete e riprova</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Connessione di rete non riuscita!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la risposta supera %1 byte</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>il server ha risposto %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>l&apos;intestazione della risposta supera %1 byte</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>la risposta non è HTTP valido</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>l&apos;indirizzo non è un indirizzo http o https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>la risposta non indica la sua lunghezza</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>la risposta è codificata (%1) e non può essere letta</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Riga %1 non importata (ID campione %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Il nome è troppo lungo. Entrano al massimo %1 caratteri; un carattere cinese, greco o cirillico occupa lo spazio di due.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Lettura interrotta alla riga %1: la cella %2 è vuota o non contiene testo. Né quella riga né le righe sottostanti sono state lette.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Le righe sotto la riga %1 non sono state lette: si leggono al massimo %2 righe di informazioni sui campioni alla volta.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Il numero di documento è troppo lungo. Entrano al massimo %1 caratteri; un carattere cinese, greco o cirillico occupa lo spazio di due.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Timer di sospensione incubazione</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Arresta il riscaldamento se non vengono eseguiti test</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 ore</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 ore</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 ore</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 ore</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 ore</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 ore</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 ore</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ora di avvio incubazione</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Scegli l&apos;ora in cui l&apos;incubatore inizia a riscaldare ogni giorno</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Aggiungi ora</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Config. incubatore</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ora di avvio incubazione</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Timer di sospensione incubazione</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funzione Solo lettura</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Metti il termometro nell&apos;area di incubazione della cassetta come indicato nel manuale</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Modulo di riscaldamento anomalo!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensore di temperatura anomalo!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Il dispositivo si sta riscaldando alla temperatura target, attendi e riprova più tardi!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Rimuovi il termometro e inserisci la striscia di verifica</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Verifica della connessione a Internet</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Il lettore si sta sincronizzando con il cloud</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Recupero dei tipi di test dal cloud</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Download in corso, attendere</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Vuoi davvero contrassegnarlo come controllo positivo?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Segna come controllo positivo</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Segna come controllo animale</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Solo personale qualificato deve modificare le impostazioni di rete</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Ottieni indirizzo IP automaticamente</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP strumento</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Gateway predefinito</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Indirizzo server</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Porta server</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Inserisci il numero di pagina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Errore nell&apos;input, controlla!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Intervallo di pagine errato!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Scegli il tipo di test</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linee</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linee</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linee</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linee</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sincronizzato:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Cronologia verifiche</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag. su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag. giù</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervallo test</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riuscita</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Esportazione dati completata!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Errore di esportazione dati!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nessun dato!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Rimuovi il termometro e inserisci la cassetta standard a 5 linee</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Inserisci la cassetta standard a 5 linee</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Test di verifica in corso!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Errore motore, riavvia!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Inserisci correttamente il test!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Risultati test di verifica</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Per un test di verifica riuscito, temperatura e verifica devono rientrare nei limiti richiesti. &#x2028;&#x2028;Il lettore deve rientrare nell&apos;intervallo di 1,0&#xa0;±&#xa0;0,1 di rapporto per ogni linea del test e la temperatura entro ±&#xa0;2,0 gradi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Commenta</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Risultati test di verifica</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Una verifica non riuscita indica che l&apos;incubatore o lo scanner non funzionano secondo le specifiche. Contatta il tuo supervisore.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Una verifica riuscita conferma che incubatore e scanner funzionano secondo le specifiche.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data e ora:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Caricamento:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Lettura:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Stampa risultato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Pos. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Pos. reale CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valore CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valore T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verifica riuscita</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linee</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linee</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linee</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linee</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riuscita</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Non sincronizzato</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Pronto per il test</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Incuba e leggi</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lettura</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID oper.:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID camp.:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Incuba e leggi</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Pronto per la rilettura</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Sistema la striscia e rileggi il test</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Pronto per il test di conferma</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Pronto per il secondo test di conferma</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Prepara un nuovo campione incubato</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Prepara un nuovo campione</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Applica il latte sulla cassetta e inseriscila completamente nel lettore</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Errore motore, riavvia!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Test in serie in corso!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Modulo di riscaldamento anomalo!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensore di temperatura anomalo!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Il controllo della temperatura non è attivo, vuoi attivarlo?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scansione codice QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Impossibile leggere il codice QR. Inserisci completamente la cassetta nel lettore.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Il codice QR sulla cassetta è già stato usato. Inserisci una nuova cassetta.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Il tipo di test selezionato non corrisponde al codice QR sulla cassetta.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Inserisci correttamente il test!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Esegui test di conferma</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Esegui 2° test di conferma</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Esegui nuovo test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>La cassetta inserita è già stata incubata. Procedi solo con la lettura del test.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Incubazione %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>La cassetta è stata rimossa, riavvia il test.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Test in corso!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Annullare il test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Temperatura target: %1 non ancora raggiunta, attendere...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scansione codice QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Scansiona il codice QR per continuare</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Scansiona il codice QR del nuovo campione </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>incubato per continuare</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Codice QR già scansionato</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>L&apos;analita non corrisponde!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scansione codice QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Impossibile leggere il codice QR. Inserisci completamente la cassetta nel lettore.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Il codice QR sulla cassetta è già stato usato. Inserisci una nuova cassetta.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Il tipo di test selezionato non corrisponde al codice QR sulla cassetta.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Applica il latte sulla cassetta&#x2028;e inseriscila completamente nel lettore</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Scansiona o digita il tuo ID operatore</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Scansiona o digita le info del test</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatore</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID campione</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Pianifica test di verifica</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Inserisci il numero di test da eseguire tra una verifica e l&apos;altra</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Numero di test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Avvia verifica ora</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Cronologia verifiche</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Errore nell&apos;input, controlla!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Il numero di test deve essere maggiore di zero!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Si consiglia un test di verifica almeno una volta al mese. Prima del test tieni a portata di mano un termometro e una cassetta standard.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosità schermo</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Meno luminoso</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Più luminoso</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Impossibile modificare la luminosità dello schermo.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Seleziona dati</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source> Excel</source>
        <translation> Excel</translation>
    </message>
    <message>
        <source> CSV</source>
        <translation> CSV</translation>
    </message>
</context>
<context>
    <name>selectBatchWgt</name>
    <message>
        <source>Choose batch to run</source>
        <translation>Scegli il lotto</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numero di lotto:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Impossibile selezionare l&apos;analita</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Seleziona una data</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>data:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Seleziona le varianti di test</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Puoi sempre modificare la selezione in seguito</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Aggiungi tipo di test</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 importato</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importazione fallita!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Errore di formato del codice QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 è già disponibile</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Errore importazione %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Recupero dei tipi di test disponibili!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Aggiungi un nuovo tipo di test scansionando il codice QR fornito nel kit di test.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanese</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedone</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Svizzero tedesco</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Seleziona la lingua preferita</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Aggiorna lingue da USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Il cambio di lingua richiede un riavvio. Continuare?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>File del pacchetto lingua non trovato!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Errore importazione pacchetto lingua!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Lingua importata, riavvia per completare l&apos;aggiornamento!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Seleziona il tipo di campione</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Completa prima un nuovo test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Seleziona una connessione Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Connessione, attendere</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Connetti a</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Password Wi-Fi per %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Password non valida!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Connessione a </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Connessione Wi-Fi non riuscita, controlla la password</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Password Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Connessione a </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Seleziona lingua</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Seleziona tipi di test</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Test di verifica</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Connetti a Internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Config. stampante</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Config. codice QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Config. commenti</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Config. ID campione</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Config. ID operatore</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Config. incubatore</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Config. microinterruttore</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; ora</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosità schermo</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ cloud</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Password errata!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Vuoi attivare la stampa?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Vuoi attivare i commenti?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Vuoi attivare la scansione dei codici QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Vuoi attivare l&apos;esportazione dati verso LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Vuoi attivare l&apos;ID campione?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Vuoi attivare l&apos;ID operatore?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Vuoi attivare l&apos;incubatore?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Vuoi attivare il microinterruttore?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funzione Solo lettura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Puoi sempre cambiarlo in seguito nelle impostazioni.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>On: durante il test vedrai le opzioni &apos;Solo lettura&apos; e &apos;Incuba e leggi&apos;</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Off: durante il test vedrai solo l&apos;opzione &apos;Incuba e leggi&apos;</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Accedi al cloud Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Nome utente o password errati, riprova</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Vuoi davvero saltare questo passaggio?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>La connessione a Internet mantiene il lettore da banco aggiornato e sicuro. Puoi sempre cambiarla in seguito nelle impostazioni.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Sì, salta per ora</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Voglio connettermi a Internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Se salti l&apos;accesso, il lettore resta senza protezione. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Sì, salta</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>In attesa...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Un aggiornamento software può cancellare i dati del lettore. Esegui prima un backup dei dati.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Ricerca di aggiornamenti software</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Ristabilisci la connessione a Internet</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>È disponibile una nuova versione, vuoi vedere l&apos;aggiornamento?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Lo strumento ha già il software più recente e nel cloud non ci sono versioni più nuove.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Connessione di rete scarsa, timeout! Continuare o annullare il download?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Il download non è completato. Vuoi interromperlo?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Aggiorna
comunque</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>on</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Controllo temperatura</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Digita la temperatura mostrata dal termometro esterno</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Temperatura misurata</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Errore nell&apos;input, controlla!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Assicurati che la temperatura sul termometro esterno sia stabile prima di inserire il valore mostrato. Può richiedere 1-2 minuti.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Cancella dati</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Limite integrale</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Efficienza riscald.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Banda controllo</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Invio non riuscito, invia di nuovo.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Ricevuto</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Commenta</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data e ora:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID oper.:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID camp.:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Caricamento:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Annotazione:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numero di lotto:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Concentrazione:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Segna come controllo positivo</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Rileggi test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test negativo</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test positivo</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test non valido</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test debolmente positivo</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Esegui 2° test di conferma</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Stampa risultato</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Esegui nuovo test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Esegui test di conferma</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Segna come</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Il test non è completamente sviluppato e richiede un&apos;incubazione extra. I risultati saranno mostrati a breve.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Il test non è valido. Per ulteriori indicazioni, rivolgiti al tuo responsabile.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Vuoi davvero tornare indietro senza completare la conferma?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Vuoi davvero contrassegnare il test come uno dei seguenti?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Risultato stampato</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Impostazione data e ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Impossibile impostare l&apos;ora di sistema!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Aggiornamento programma</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Aggiorna programma</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Aggiorn. di rete</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Aggiorna splash</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Aggiorna BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Aggiorna asse X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Aggiorna asse Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Aggiorna temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Nessuna chiavetta USB trovata, inseriscine una e riprova...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Cartella Update non trovata...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Aggiorna BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Installazione dell&apos;aggiornamento in corso, non spegnere lo strumento!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Aggiornamento completato!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Aggiornamento del BIN, attendere...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nuovo programma non trovato!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Errore di formato del file BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Copia del nuovo programma non riuscita!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Aggiornamento del programma, attendere...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Il pacchetto di aggiornamento non corrisponde!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Copia del programma, attendere...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programma copiato</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Riavvia lo strumento per completare l&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Aggiornamento della schermata iniziale, attendere...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Aggiornamento della schermata iniziale, attendere...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>File schermata iniziale non trovato!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Aggiornamento schermata iniziale fallito!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Schermata iniziale aggiornata!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Preparazione al riavvio, attendere...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>La scheda non ha risposto all&apos;aggiornamento del firmware.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Nessuna chiavetta USB trovata, assicurati che sia inserita e riprova...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Cartella Update non trovata...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Pacchetto di aggiornamento non corrispondente!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Errore di formato del file BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Errore di copia del file BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Pacchetto non trovato. Verifica che il pacchetto tar sia nella cartella Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Copia del nuovo programma non riuscita!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Vuoi riavviare ora lo strumento per completare l&apos;aggiornamento?
Per evitare la perdita di dati, esporta le registrazioni dei test prima del riavvio.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Aggiorn. USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Aggiorn. rete</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Ripristino fabbrica</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Un aggiornamento software può cancellare i dati del lettore. Esegui prima un backup dei dati.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Aggiorna
comunque</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Aggiornamento programma, attendere...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nessuna rete</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Password errata!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Impossibile reimpostare il database. Impostazioni ripristinate, registrazioni dei test conservate.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verifica consigliata</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Avvia verifica ora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>In questa fase si consiglia un test di verifica. Prima del test tieni a portata di mano un termometro e una striscia di verifica. Puoi anche pianificare i test di verifica nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Inserisci la password della connessione Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Scrivi un commento sul risultato</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Info sul test</translation>
    </message>
</context>
</TS>
