<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Programversion:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC-adress:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC-adress:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Ändra serienr</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Ange serienumret</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Programversion:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serienummer:</translation>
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
        <translation>Ange prov-ID</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Väntande prov ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Kurvuppdatering</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Nätverk</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Säkerhetskopierar skivtallrikens styrkort, vänta!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Säkerhetskopierar teststyrkortet, vänta!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Säkerhetskopierar kanalkortet, vänta!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Återställer teststyrkortet, vänta!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Återställer skivtallrikens styrkort, vänta!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Återställer kanalkortet, vänta!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Kommunikationsfel, säkerhetskopiering av teststyrkortets parameter 1 misslyckades!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Kommunikationsfel, säkerhetskopiering av teststyrkortets parameter 2 misslyckades!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Kommunikationsfel, återställning av teststyrkortets parameter 1 misslyckades!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Kommunikationsfel, återställning av teststyrkortets parameter 2 misslyckades!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Skivtallrikskort
säkerhetskopia</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Teststyrkort
säkerhetskopia</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanalkort
säkerhetskopia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Skivtallrikskort
återställning</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Teststyrkort
återställning</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanalkort
återställning</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Säkerhetskopiera teststyrkortet?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Säkerhetskopierar teststyrkortets parameter 1…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Återställa teststyrkortets parametrar?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Startar återställning av teststyrkortets data 1…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Återställa skivtallrikskortets parametrar?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Återställa kanalkortets parametrar?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Säkerhetskopiera skivtallrikskortet?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Byta kanalkortet?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Returnerade data är inte JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Dålig nätverksanslutning, tidsgränsen överskreds</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Inloggningsfel, felmeddelande:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Inloggningsfel</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Ett inloggningsvärde innehåller en radbrytning</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Användarnamn, lösenord eller klient-ID för långt</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Fel vid hämtning av testtyper!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Formatfel i returnerade JSON-data: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Fel vid hämtning av platsinfo</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Verifiering av uppdateringspaketet misslyckades, ladda ned igen!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Nedladdning av uppdateringspaketet misslyckades, försök igen</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Formatfel i returnerade JSON-data: id är inte ett heltal</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Användarnamnet eller lösenordet är för långt för att logga in via Wi-Fi. Vart och ett rymmer högst %1 tecken; en bokstav med accent eller en icke-latinsk bokstav räknas som två, ett kinesiskt tecken som tre.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QC-info: ange manuellt eller importera ett QC-ID-kort!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Remsor:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Remsa:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importera ID-kort</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Stoppa QC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Enligt T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Enligt T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>QC-information:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C ref.-position</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T ref.-position</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C-mål</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C-tröskel (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QC-metod:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Tröskel (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QC-resultat:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C-värde</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-värde</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-värde</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QC pågår...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>QC-analyten har gått ut!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QC-information importerad!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Ingen QC-information!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Skjut in remsan helt!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Ett enkeltest pågår!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Ett batchtest pågår!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Starta QC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Kör QC först!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Remsa %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QC godkänd</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QC misslyckades, kontakta tillverkaren!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Fel: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Bar remsa</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kassett</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Intervall: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Gammalt kort</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nytt kort</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kassettest</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Remstest</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Ogiltig inmatning, kontrollera!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Sparat!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Ändringarna är inte sparade. Avsluta ändå?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Återställa standardpositioner för C/T?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Återställt!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n linje</numerusform>
            <numerusform>%n linjer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n linje:</numerusform>
            <numerusform>%n linjer:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Inställt</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Faktiskt</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-värde</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testar...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Testresultatet kunde inte sparas!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Ingen fullständig parameterkopia av teststyrkortet, återställning nekad!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN-init misslyckades!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Import av ID-kort misslyckades, försök igen!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Säkerhetskopiering av parametrar misslyckades, försök igen!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Säkerhetskopierar teststyrkortets parameter 2…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametrarna säkerhetskopierade, fortsätt med kortbytet!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Skickade och mottagna data skiljer sig, återställning av parameter 1 misslyckades!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Startar återställning av teststyrkortets data 2…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Återställning av teststyrkortets data klar!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Läser ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Ingen firmwareavbild att skicka till kretskortet.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Firmwareavbilden är större än %1 byte.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Kretskortet slutade svara under uppdateringen.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Kretskortet bad om sida %1 av en avbild på %2 sidor.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Sida %1 av firmwareavbilden kan inte läsas.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Kretskortet kunde inte radera sitt flashminne.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Kretskortet skickade en okänd begäran (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Kretskortet slutförde inte uppdateringen inom %1 sekunder.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Kretskortet bad om sida %1 av avbilden om och om igen.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konsistens</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT-div.</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Guld</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescens</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod.-frekv.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Fasfördröjn.</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Mätfrekv.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Tidsupplöst</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantprick</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Motorväg</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Kodskanningsfördr.</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Remsskanning fördr.</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Skanningsfördr. just.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Skanningsfönster</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Ljuskälla 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Ljuskälla 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Mätpunkter</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Tillverkare</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Kodhastighet</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED-fördröjn.</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Inre stopp</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Yttre stopp</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Remsa</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Intern laserkod</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Spegel 1D-kod</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Spegel 2D-kod</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Tidsupplöst
fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvantprick-fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Skriv parametrar</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Läs parametrar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluorescensförst.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Guldförstärkning</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluor.-konsistens</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Guldkonsistens</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Remsa %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signalförstärkning</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Läs parametrar</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Skriv parametrar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Ogiltig inmatning, kontrollera!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT-pos.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT faktisk pos.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-värde</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prov-ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analyt</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatörs-ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Batchnummer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Delanalyt</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ogiltig</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Namn</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Exporterar data</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatörs-ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prov-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Tid&amp;Datum</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Testtyp</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Totalresultat</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substans</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Resultat</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Kvot</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substans</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Resultat</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Kvot</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substans</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Resultat</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Kvot</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substans</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Resultat</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Kvot</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substans</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Resultat</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Kvot</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Värde</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_FaktPos</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_FaktPos</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_FaktPos</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_FaktPos</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_FaktPos</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_FaktPos</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Svagt positiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ogiltig</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Läsarens serienr</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Läsarens programversion</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testintervall</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Mätvärde</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Linjeintensitet</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Inkörning</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Förinst. konc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurva</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exportera data</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Ladda upp till molnet</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Ladda upp till LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Auto-prov-ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Användarfunktioner</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Instrumentfunktioner</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kontroll av kortposition</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratorieläge</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Kundnr</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kunde inte spara</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkuberingsvärme</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Internt QR-kodläge</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID:t är för långt. Det får plats högst %1 tecken; ett kinesiskt, grekiskt eller kyrilliskt tecken tar upp platsen för två.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Tecken som posten inte kan spara: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Byte som inte bildar något tecken: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Styrtecken (visas inte): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Koncentrationsförst.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Remsa</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Ogiltigt format, ange igen!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kunde inte spara</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparat</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Återställa alla analytförstärkningar till standard?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Återställa alla batchförstärkningar till standard?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Återställa alla analyters referensintervall till standard?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Obs! Tryck på listan för att redigera förstärkningen</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importera konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analytnr</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kodbatch</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analytnamn</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagensbatch</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Obs! Tryck på listan för att redigera referensintervallet</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Läser ny kurva, vänta...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Kassera</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analytnr</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kodbatch</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analytnamn</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagensbatch</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Utgångsdatum</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Välj en analyt!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Fel i datalagringen. En fabriksåterställning krävs och alla data går förlorade. Fortsätta?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Språket har importerats, starta om för att slutföra uppdateringen!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassetten har tagits bort, starta testet igen.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Klar, starta test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Enkeltest</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analyter</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Batchtest</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installerar, vänta...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperaturkurva</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Fel i flashminnet</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Fel i lagring av kanalparametrar</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>En detektionsdel har gått sönder, kontakta service</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kontrollsumma för kanaldata fel, konfigurationsfel</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanalen matchar inte 1788-tillverkaren</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Fel i kanalparametervärde</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Motorfel</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperaturgivaren onormal!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Tidsgräns för mätkommando överskreds</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Instrumentfel</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Inget ID-kort!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Inga data!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importen misslyckades!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analyt: %1  Batch: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN-kommunikationsfel: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Värmemodulen är onormal!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analyt %1-%2 importerad
 Analyt: %3  Batch: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Installationen misslyckades vid %1 starter i rad.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Kretskortets firmware %1 installerades inte: %2 Den har lagts åt sidan och installeras inte igen.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Den är %1 byte, och kretskortets firmware är %2 till %3 byte.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Kretskortets firmware %1 installerades inte: %2 Den har raderats.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Byte av språk kräver omstart. Fortsätta?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Kom ihåg lösenord</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autoinloggning</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Fel användarnamn eller lösenord!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Kommunikationen med mekanismen misslyckades, kontrollera instrumentet!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-kort</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Skrivare</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Skanningsposition</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Pekskärm</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Läs identitets-
kort</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Punktcentrering</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Lägesbrytare</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Belastningstest</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN-sändning misslyckades</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Skriver ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID-kortfel: inget ID-kort hittades</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID-kortfel: inga data</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID-kort läs/skriv OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID-kort läs-/skrivfel</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Vill du starta om instrumentet nu för att slutföra uppdateringen?
Exportera dina testposter före omstart för att undvika dataförlust.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lägg till en ny testtyp genom att skanna QR-koden i testkitet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC:ns IP-adress</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC-port</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Anslutningen misslyckades!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Inget nätverk</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Fel vid hämtning av nedladdnings-URL för version!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Kunde inte hämta information om versionsuppdatering</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Läsarens lins är smutsig, kontakta din chef!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Testet är inte korrekt isatt eller så är läsarens lins smutsig. Sätt i testet igen; om meddelandet kommer tillbaka, kontakta din chef!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS-inställningar</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS-port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Seriell</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Fjärr-IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Fjärrport</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS-protokoll</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokoll 1 (1 kanal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokoll 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Ladda upp till LIS efter varje test</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC-program</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Identitetskort</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Testare</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Utskriftstid</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Provtyp</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Institution</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Batchnr</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Provtagningstid</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.-intervall</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Utskriftsinnehåll</translation>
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
        <translation>Skrivarporten är inte öppen: inget skrevs ut.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Skrivaren tog inte emot hela utskriften.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Datum/tid: </translation>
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
        <translation>Verifiering: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatur: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linjer</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linjer</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linjer</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linjer</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Testtyp: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Testrapport</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C-mål</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C-tröskel (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Tröskel (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Uppmätt</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>QC-tid</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>QC-resultat</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Inställt</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Faktiskt</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-värde</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T-mål</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T-tröskel (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-värde</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C-mål</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C-tröskel (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Ingen föregående post</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Kunde inte läsa föregående post</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Ingen nästa post</translation>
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
        <translation>1:a bekräftelse</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2:a bekräftelse</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Avvisad</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Positiv kontroll</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Djurkontroll</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Svagt positiv</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ogiltig</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-minne hittades inte!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Nedladdning klar</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Kunde inte hämta testtyper</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referensintervall</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Produktnr (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Remsa</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Kort 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Kort 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Kort 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Kort 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Kort 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Provtyp</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Resultat %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Obs! Skilj flera intervall åt med semikolon (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Fel analytnummer!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Sparat</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kunde inte spara</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Återställa standardreferensintervall?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Kunde inte återställa</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>ID-nr:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Prov-ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Ålder:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Sparat</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>Å</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>D</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Läs identitetskort</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Analytinformation</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Prov-ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>ID-nr:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Ålder:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Testare:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Ta bort %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analyt: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Inga data för analyt %1, batch %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Avsluta läge</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Ange administratörslösenordet</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Fel lösenord, ange det igen!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Fabriksläge</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Systemtid</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Nätverk</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Obs! Instrumentet kan bara värma. Ett mål under omgivningstemperaturen kan inte hållas exakt!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Aktuellt mål (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensation</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ställ in</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Måltemperatur utanför intervallet</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatur inställd</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Å</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Kunde inte ställa in systemtiden!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T-pos. inst.</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Exp. logg</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Återställa fabriksinställningarna?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopiering av logbak.txt misslyckades!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopiering av log.txt misslyckades!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopiering klar!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Lagring av firmware misslyckades, ladda ned den igen!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Den nya firmwaren är nedladdad. Starta om instrumentet nu för att slutföra uppdateringen?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Firmwaren är nedladdad. Vill du installera uppdateringen nu? Instrumentet startas om automatiskt när installationen och uppdateringen är klar.</translation>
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
        <translation>WLAN-inställningar</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Aktuellt WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Tillgängliga WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Ansluter, vänta</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Anslut till</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Lösenord för %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Fel lösenord!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Ansluter till </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Ljusare</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Mörkare</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Ljusstyrka: nivå %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Välj test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Läs en ny kurva</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Kunde inte välja analyten</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Hur vill du ansluta till internet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Anslut med Ethernet-kabel</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Hoppa över tills vidare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Välj önskad exportmetod</translation>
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
        <translation>Avbryt</translation>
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
        <translation>Blanksteg</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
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
        <translation>Stäng</translation>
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
        <translation>Datum/tid</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prov-ID</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Synkroniserad:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultat</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Sida upp</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Sida ned</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Svagt positiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ogiltig</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Dataexporten är klar!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Fel vid dataexport!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Välj data att exportera</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Alla data</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Välj data</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Inga data!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fel lösenord!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Vill du verkligen rensa posten?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Posten har rensats!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Kunde inte rensa posten!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Testposter</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Kör test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Logga in nu </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Ett verifieringstest rekommenderas nu. Se till att ha en termometer och en verifieringsremsa till hands innan testet körs. Du kan starta verifieringstester i inställningar.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fel lösenord!</translation>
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
        <translation>Tidsgränsen för svaret överskreds, försök igen!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Begäran misslyckades, felmeddelande:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Fel i gränssnittskommunikationen</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Returnerade data är inte JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Formatfel i returnerade JSON-data</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token är inte en sträng</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Formatfel i returnerade JSON-data: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Formatfel i returnerade JSON-data: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Formatfel i returnerade JSON-data: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Formatfel i returnerade JSON-data: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Formatfel i returnerade JSON-data!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Formatfel i returnerade JSON-data: id är inte ett heltal</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Formatfel i returnerade JSON-data: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Inloggningsfel, felmeddelande:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Inloggningsfel</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Fel vid hämtning av användarinformation, felmeddelande:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Kunde inte hämta användarinformation</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Kunde inte hämta testtyper, felmeddelande:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Kunde inte hämta testtyper</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Formatfel i returnerade JSON-data: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Platsens analyter är inte lagrade</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Kunde inte hämta platsinformation, felmeddelande:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Kunde inte hämta platsinformation</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Kunde inte hämta information om versionsuppdatering, felmeddelande:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Anslut nätverkskabeln och försök igen</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Nätverksanslutningen misslyckades!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>svaret är större än %1 byte</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>servern svarade %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>svarets huvud är längre än %1 byte</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>svaret är inte giltig HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adressen är inte en http- eller https-adress</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>svarets längd är inte angiven</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>svaret är kodat (%1) och kan inte läsas</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Rad %1 importerades inte (prov-ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Namnet är för långt. Det får plats högst %1 tecken; ett kinesiskt, grekiskt eller kyrilliskt tecken tar upp platsen för två.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Läsningen stannade vid rad %1: cell %2 är tom eller innehåller ingen text. Varken den raden eller raderna under den lästes.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Raderna under rad %1 lästes inte: högst %2 rader med provinformation läses åt gången.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID-numret är för långt. Det får plats högst %1 tecken; ett kinesiskt, grekiskt eller kyrilliskt tecken tar upp platsen för två.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Ställ in viloläge för inkubering</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Stoppa uppvärmningen automatiskt när inga tester utförs</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 timme</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 timmar</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 timmar</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 timmar</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 timmar</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 timmar</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 timmar</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 timmar</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 timmar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ställ in starttid för inkubering</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Välj en tid då inkubatorn börjar värma varje dag</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Lägg till tid</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Inkubatorinställning</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ställ in starttid för inkubering</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Ställ in viloläge för inkubering</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Inställning för endast läsning</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Placera termometern i kassettens inkuberingsområde enligt manualen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Värmemodulen är onormal!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperaturgivaren onormal!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Enheten värms upp till måltemperaturen, vänta en stund och försök igen senare!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Ta bort termometern och sätt i verifieringsremsan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Kontrollerar din internetanslutning</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Läsaren synkroniseras med molnet</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Hämtar testtyper från molnet</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Laddar ned, vänta</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Vill du verkligen markera detta som positiv kontroll?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Markera som positiv kontroll</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Markera som djurkontroll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Endast behörig personal bör ändra nätverksinställningarna</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Hämta IP-adress automatiskt</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Instrumentets IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Serveradress</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Ange sidnummer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Det finns ett fel i inmatningen, kontrollera!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Felaktigt sidintervall angivet!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Välj testtyp</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linjer</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linjer</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linjer</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linjer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synkroniserad:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifieringshistorik</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Sida upp</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Sida ned</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tid</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testintervall</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Mätvärde</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Dataexporten är klar!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Fel vid dataexport!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Inga data!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Ta bort termometern och sätt i standardkassetten med 5 linjer</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Starta test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Sätt i standardkassetten med 5 linjer</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Verifieringstest pågår!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorfel, starta om!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Sätt i testet korrekt!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Resultat av verifieringstest</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>För ett godkänt verifieringstest måste temperatur och verifiering ligga inom de krävda gränserna. &#x2028;&#x2028;Läsaren måste ligga inom det krävda intervallet 1,0&#xa0;±&#xa0;0,1 i kvot för varje testlinje, och temperaturen måste ligga inom ±&#xa0;2,0 grader.</translation>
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
        <translation>Kommentera</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Resultat av verifieringstest</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>En misslyckad verifiering visar att inkubatorn eller skannern inte fungerar enligt specifikationerna. Kontakta din arbetsledare.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>En lyckad verifiering bekräftar att både inkubator och skanner fungerar enligt specifikationerna.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum och tid:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Uppladdning:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Mätvärde:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Skriv ut resultat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT-pos.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT faktisk pos.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-värde</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-värde</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verifieringen lyckades</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verifieringen misslyckades</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linjer</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linjer</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linjer</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linjer</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniserad</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ej synkroniserad</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Redo att starta test</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubera och läs</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Endast läsning</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatör:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Prov-ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubera och läs</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Starta test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Redo att starta omläsning</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Justera testremsan och läs testet igen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Redo att starta bekräftelsetest</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Redo att starta andra bekräftelsetest</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Förbered ett nytt inkuberat prov</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Förbered ett nytt prov</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Applicera mjölken på kassetten och skjut in kassetten helt i läsaren</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorfel, starta om!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Ett batchtest pågår!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Värmemodulen är onormal!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperaturgivaren onormal!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Temperaturregleringen är inte påslagen. Vill du slå på temperaturregleringen?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skannar QR-kod</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koden kan inte läsas. Se till att skjuta in kassetten helt i läsaren.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-koden på kassetten har redan använts. Sätt i en ny kassett.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Den valda testtypen matchar inte QR-koden på kassetten.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Sätt i testet korrekt!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Kör bekräftelsetest</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Kör andra bekräftelsetest</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Kör nytt test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Den isatta kassetten har redan inkuberats. Fortsätt med att endast läsa testet.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkuberar %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassetten har tagits bort, starta testet igen.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Testar!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Avbryta testet?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Måltemperatur: %1, måltemperaturen är inte nådd, vänta...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skannar QR-kod</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Hoppa över tills vidare</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Skanna QR-koden för att fortsätta</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Skanna QR-koden för det nyss inkuberade </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>provet för att fortsätta</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-koden är redan skannad</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analyten matchar inte!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skannar QR-kod</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koden kan inte läsas. Se till att skjuta in kassetten helt i läsaren.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-koden på kassetten har redan använts. Sätt i en ny kassett.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Den valda testtypen matchar inte QR-koden på kassetten.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Applicera mjölken på kassetten&#x2028;och skjut in kassetten helt i läsaren</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Skanna eller ange ditt operatörs-ID manuellt</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Skanna eller ange testinformation manuellt</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatörs-ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prov-ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Schemalägg verifieringstest</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Ange antalet tester som ska utföras mellan varje verifiering</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Antal tester</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Starta verifiering nu</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifieringshistorik</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Det finns ett fel i inmatningen, kontrollera!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Antalet tester måste vara större än noll!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Sparat!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Ett verifieringstest rekommenderas minst en gång i månaden. Se till att ha en termometer och en standardkassett till hands innan testet körs.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Skärmens ljusstyrka</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Mindre ljust</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Ljusare</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Skärmens ljusstyrka kunde inte ändras.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Välj data</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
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
        <translation>Välj batch</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Batchnummer:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Kunde inte välja analyten</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Välj ett datum</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>datum:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Välj dina testvarianter</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Du kan alltid ändra ditt val senare</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Lägg till ny testtyp</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 har importerats</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importen misslyckades!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Formatfel i QR-kod!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 finns redan</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Fel vid import av %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Hämtar tillgängliga testtyper!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lägg till en ny testtyp genom att skanna QR-koden i testkitet.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisiska</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ryska</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkiska</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakiska</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiska</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polska</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauiska</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estniska</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungerska</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänska</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenska</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanska</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainska</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatiska</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbiska</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgariska</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Schweizertyska</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Välj önskat språk</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Uppdatera språk från USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Byte av språk kräver omstart. Fortsätta?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Språkpaketfilen hittades inte!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Fel vid import av språkpaket!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Språket har importerats, starta om för att slutföra uppdateringen!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Välj din provtyp</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Slutför först ett nytt test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Välj en Wi-Fi-anslutning.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanna</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Ansluter, vänta</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Anslut till</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi-lösenord för %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Ogiltigt lösenord!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Ansluter till </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi-anslutningen misslyckades, kontrollera lösenordet</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi-lösenord</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Fel lösenord!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Ansluter till </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Välj språk</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Välj testtyper</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Verifieringstest</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Anslut till internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Skrivarinställning</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR-kodinställning</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Kommentarinställning</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Prov-ID-inställning</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Operatörs-ID-inställning</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubatorinställning</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikrobrytarinställning</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; tid</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Skärmens ljusstyrka</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™-molnet</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Programuppdateringar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fel lösenord!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Vill du aktivera utskrift?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Vill du aktivera kommentarer?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Vill du aktivera QR-kodskanning?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Vill du aktivera dataexport till LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Vill du aktivera prov-ID?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Vill du aktivera operatörs-ID?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Vill du aktivera inkubatorn?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Vill du aktivera mikrobrytaren?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Inställning för endast läsning</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Du kan alltid ändra detta senare i inställningar.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>På: Du ser både &apos;Endast läsning&apos; och &apos;Inkubera och läs&apos; vid testning</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Av: Du ser endast &apos;Inkubera och läs&apos; vid testning</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Logga in på Vellumix™-molnet</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Fel användarnamn eller lösenord, försök igen</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Hoppa över tills vidare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Inget nätverk</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Vill du verkligen logga ut?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Vill du verkligen hoppa över detta steg?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>En internetanslutning ser till att läsaren är uppdaterad och säker. Du kan alltid ändra detta senare i inställningarna.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Ja, hoppa över</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Låt mig ansluta till internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Om du hoppar över inloggningen lämnas läsaren utan skydd. Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Ja, hoppa över</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Installera nu</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Väntar...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Laddar ned...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>En programuppdatering kan radera data på läsaren. Säkerhetskopiera dina data först.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Söker efter ny programuppdatering</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Upprätta internetanslutningen igen</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>En ny version hittades. Vill du visa uppdateringen?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Instrumentet har redan den senaste programvaran och det finns ingen nyare version i molnet.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Dålig nätverksanslutning, tidsgränsen överskreds! Fortsätta eller avbryta nedladdningen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Nedladdningen är inte klar. Vill du stoppa nedladdningen?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Uppdatera
ändå</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>on</source>
        <translation>På</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Temperaturkontroll</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Ange manuellt temperaturen som visas på den externa termometern</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Uppmätt temperatur</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Det finns ett fel i inmatningen, kontrollera!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Se till att temperaturen på den externa termometern har stabiliserats innan du anger den visade temperaturen. Det kan ta 1-2 minuter.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Ta emot</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Rensa data</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integral-
gräns</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Värmeeff.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Reglerband</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Sändningen misslyckades, skicka igen.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Mottaget</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Kommentera</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum och tid:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Användare:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatör:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Prov-ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Uppladdning:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Anteckning:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Batchnummer:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Koncentration:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Markera som positiv kontroll</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Läs om test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ej synkroniserad</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniserad</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Testet är negativt</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Testet är positivt</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Testet är ogiltigt</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Testet är svagt positivt</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Kör andra bekräftelsetest</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Skriv ut resultat</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Kör nytt test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Kör bekräftelsetest</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Markera som</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Testet har inte framkallats helt och behöver extra inkubering. Resultaten visas snart.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Testet är ogiltigt. Kontakta din chef för vidare vägledning.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Vill du verkligen gå tillbaka utan att slutföra bekräftelseflödet?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Vill du verkligen markera testet som något av följande?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Resultat utskrivet</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Datum &amp; tid</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Kunde inte ställa in systemtiden!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Uppdatera program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Nätverksuppdatering</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Uppdatera startbild</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Uppd. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Uppdatera X-axel</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Uppdatera Y-axel</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Uppdatera temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Inget USB-minne hittades, sätt i ett och försök igen...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Uppdateringsmappen hittades inte...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Uppdatera BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Uppdateringen installeras, stäng inte av instrumentet!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Uppdateringen är klar!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Uppdaterar BIN, vänta...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nytt program hittades inte!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Formatfel i BIN-fil!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiering av det nya programmet misslyckades!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Uppdaterar programmet, vänta...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Uppdateringspaketet matchar inte!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopierar programmet, vänta...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program kopierat</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Starta om instrumentet för att slutföra uppdateringen...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Uppdaterar startbilden, vänta...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Uppdaterar startbilden, vänta...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Startbildsfilen hittades inte!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Uppdatering av startbilden misslyckades!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Startbilden uppdaterad!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Förbereder omstart, vänta...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Kretskortet svarade inte på firmwareuppdateringen.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Inget USB-minne hittades, se till att USB-minnet är isatt och försök igen...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Uppdateringsmappen hittades inte...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Uppdateringspaketet matchar inte!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Formatfel i BIN-fil!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Fel vid kopiering av BIN-fil!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paketet hittades inte. Kontrollera att tar-paketet ligger i mappen Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiering av det nya programmet misslyckades!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Vill du starta om instrumentet nu för att slutföra uppdateringen?
Exportera dina testposter före omstart för att undvika dataförlust.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Programuppdateringar</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB-uppdatering</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Nätuppdatering</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>En programuppdatering kan radera data på läsaren. Säkerhetskopiera dina data först.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Uppdatera
ändå</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Uppdaterar program, vänta...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Inget nätverk</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Ange lösenordet</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fel lösenord!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Databasen kunde inte återställas. Inställningarna är återställda, testposterna är kvar.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verifiering rekommenderas</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Starta verifiering nu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Ett verifieringstest rekommenderas nu. Se till att ha en termometer och en verifieringsremsa till hands innan testet körs. Du kan också schemalägga verifieringstester i inställningar.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Ange lösenordet för Wi-Fi-anslutningen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Skriv en kommentar om ditt resultat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testinformation</translation>
    </message>
</context>
</TS>
