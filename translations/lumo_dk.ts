<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC-adresse:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC-adresse:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Ret serienr.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Indtast serienummeret</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Softwareversion:</translation>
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
        <translation>Indtast prøve-ID</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Ventende prøver ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Kurveopdatering</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netværk</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Sikkerhedskopierer drejeskivens styrekort, vent venligst!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Sikkerhedskopierer teststyrekortet, vent venligst!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Sikkerhedskopierer kanalkortet, vent venligst!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Gendanner teststyrekortet, vent venligst!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Gendanner drejeskivens styrekort, vent venligst!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Gendanner kanalkortet, vent venligst!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Kommunikationsfejl, backup af teststyrekortets parameter 1 mislykkedes!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Kommunikationsfejl, backup af teststyrekortets parameter 2 mislykkedes!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Kommunikationsfejl, gendannelse af teststyrekortets parameter 1 mislykkedes!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Kommunikationsfejl, gendannelse af teststyrekortets parameter 2 mislykkedes!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Drejeskivekort
databackup</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Teststyrekort
databackup</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanalkort
databackup</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Drejeskivekort
datagendannelse</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Teststyrekort
datagendannelse</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanalkort
datagendannelse</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Sikkerhedskopiér teststyrekortet?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Sikkerhedskopierer teststyrekortets parameter 1…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Gendan teststyrekortets parametre?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Starter gendannelse af teststyrekortets data 1…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Gendan drejeskivekortets parametre?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Gendan kanalkortets parametre?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Sikkerhedskopiér drejeskivekortet?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Udskift kanalkortet?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>De returnerede data er ikke JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Dårlig netværksforbindelse, timeout</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Fejl ved log ind, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Fejl ved log ind</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>En login-værdi indeholder et linjeskift</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Brugernavn, adgangskode eller klient-ID for langt</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Fejl ved hentning af testtyper!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Formatfejl i returnerede JSON-data: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Fejl ved hentning af stedinfo</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Verifikation af opdateringspakken mislykkedes, download igen!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Download af opdateringspakken mislykkedes, prøv igen</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Formatfejl i returnerede JSON-data: id er ikke et heltal</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Brugernavn eller adgangskode er for langt til at logge ind via Wi-Fi. Hver kan højst rumme %1 tegn; et bogstav med accent eller et ikke-latinsk bogstav tæller som to, et kinesisk tegn som tre.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QC-info: indtast manuelt eller importér et QC-ID-kort!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Strimler:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Strimmel:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importér ID-kort</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Stop QC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registreringer</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Efter T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Efter T</translation>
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
        <translation>C-tærskel (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QC-metode:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Tærskel (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QC-resultat:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C-værdi</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-værdi</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-værdi</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QC kører...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>QC-analytten er udløbet!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QC-information importeret!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Ingen QC-information!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Skub strimlen helt ind!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>En enkelttest kører!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>En batchtest kører!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Start QC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Kør QC først!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Strimmel %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QC bestået</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QC mislykkedes, kontakt producenten!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Fejl: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Bar strimmel</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kassette</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Område: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Gammelt kort</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nyt kort</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kassettetest</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Strimmeltest</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Ugyldigt input, kontroller venligst!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Gemt!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Ændringer er ikke gemt. Afslut alligevel?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Gendan standard-C/T-positioner?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Gendannet!</translation>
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
        <translation>Indstillet</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Faktisk</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-værdi</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Tester...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Testresultatet kunne ikke gemmes!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Ingen komplet parameterbackup af teststyrekortet, gendannelse afvist!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN-init mislykkedes!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Import af ID-kort mislykkedes, prøv igen!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Backup af parametre mislykkedes, prøv igen!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Sikkerhedskopierer teststyrekortets parameter 2…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Backup af parametre lykkedes, fortsæt med udskiftning af kortet!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Sendte og modtagne data er forskellige, gendannelse af parameter 1 mislykkedes!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Starter gendannelse af teststyrekortets data 2…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Gendannelse af teststyrekortets data fuldført!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Læser ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Intet firmwarebillede at sende til printkortet.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Firmwarebilledet er større end %1 byte.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Printkortet holdt op med at svare under opdateringen.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Printkortet bad om side %1 af et billede på %2 sider.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Side %1 af firmwarebilledet kan ikke læses.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Printkortet kunne ikke slette sin flashhukommelse.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Printkortet sendte en ukendt anmodning (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Printkortet gjorde ikke opdateringen færdig inden for %1 sekunder.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Printkortet bad igen og igen om side %1 af billedet.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Forstærkning</translation>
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
        <translation>Faseforsink.</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Målefrekv.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Tidsopløst</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvanteprik</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Motorvandring</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Kodescan-forsink.</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Strimmelscan forsink.</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Scanforsink.-just.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Scanvindue</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Lyskilde 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Lyskilde 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Målepunkter</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Kodehastighed</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED-forsink.</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Indre stop</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Ydre stop</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Strimmel</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Intern laserkode</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Spejl 1D-kode</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Spejl 2D-kode</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Tidsopløst fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvanteprik-fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Skriv parametre</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Læs parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluorescensforst.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Guldforstærkning</translation>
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
        <translation>Strimmel %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signalforstærkning</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Læs parametre</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Skriv parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Ugyldigt input, kontroller venligst!</translation>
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
        <translation>CT-værdi</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prøve-ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analyt</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og tid</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatør-ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Batchnummer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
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
        <translation>Ugyldig</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Navn</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Eksporterer data</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatør-ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prøve-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Tid&amp;Dato</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Notering</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Testtype</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Samlet resultat</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Stof</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Resultat</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Forhold</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Stof</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Resultat</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Forhold</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Stof</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Resultat</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Forhold</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Stof</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Resultat</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Forhold</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Stof</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Resultat</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Forhold</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Værdi</translation>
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
        <translation>Ugyldig</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Læserens serienr.</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Læserens softwareversion</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testinterval</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Linjeintensitet</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lykkedes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Indkøring</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Forudind. konc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Eksporter data</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload til cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Upload til LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Auto-prøve-ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Brugerfunktioner</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Instrumentfunktioner</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kontrol af kortposition</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratorietilstand</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Kundenr.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kunne ikke gemme</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkubationsopvarmning</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Intern QR-kode-tilstand</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID&apos;et er for langt. Der er plads til højst %1 tegn; et kinesisk, græsk eller kyrillisk tegn fylder som to.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Tegn, som registreringen ikke kan gemme: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Byte, der ikke danner et tegn: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Kontroltegn (vises ikke): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Koncentrationsforst.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Strimmel</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Forstærkning</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Ugyldigt format, indtast igen!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kunne ikke gemme</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Gemt</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Nulstil alle analytforstærkninger til standard?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Nulstil alle batchforstærkninger til standard?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Nulstil alle analytters referenceintervaller til standard?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Bemærk: tryk på listen for at redigere forstærkningen</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importér konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analytnr.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kodebatch</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analytnavn</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagensbatch</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Forstærkning</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Bemærk: tryk på listen for at redigere referenceintervallet</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Læser ny kurve, vent venligst...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Kassér</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analytnr.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kodebatch</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analytnavn</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagensbatch</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Udløbsdato</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Vælg en analyt!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Fejl i datalagring. En fabriksnulstilling er nødvendig, og alle data går tabt. Fortsæt?</translation>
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
        <translation>Sprog importeret, genstart for at fuldføre opdateringen!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassetten er fjernet, start testen igen.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Klar, start test!</translation>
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
        <translation>Enkelttest</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analytter</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Batchtest</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installerer, vent venligst...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperaturkurve</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Fejl i flashhukommelse</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Fejl i lagring af kanalparametre</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>En detektionsdel har fejlet, kontakt service</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kontrolsum for kanaldata fejlede, konfigurationsfejl</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanalen passer ikke til 1788-producenten</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Fejl i kanalparameterværdi</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Motorfejl</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperaturføler unormal!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Timeout for målekommando</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Instrumentfejl</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Intet ID-kort!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ingen data!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import mislykkedes!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analyt: %1  Batch: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN-kommunikationsfejl: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Varmemodulet er unormalt!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analyt %1-%2 importeret
 Analyt: %3  Batch: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Installationen mislykkedes ved %1 opstarter i træk.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Printkortets firmware %1 blev ikke installeret: %2 Den er lagt til side og installeres ikke igen.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Den fylder %1 byte, og printkortets firmware fylder %2 til %3 byte.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Printkortets firmware %1 blev ikke installeret: %2 Den er slettet.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Sprogskift kræver genstart. Fortsæt?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Husk adgangskode</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Automatisk login</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Forkert brugernavn eller adgangskode!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Kommunikation med mekanismen mislykkedes, kontroller instrumentet!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-kort</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Scanposition</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Læs legiti-
mationskort</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Spotcentrering</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Positionskontakt</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Belastningstest</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN-afsendelse mislykkedes</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Skriver ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID-kortfejl: intet ID-kort registreret</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID-kortfejl: ingen data</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID-kort læs/skriv OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID-kort læs/skriv-fejl</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Vil du genstarte instrumentet nu for at fuldføre opdateringen?
Eksporter dine testregistreringer før genstart for at undgå datatab.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Tilføj en ny testtype ved at scanne QR-koden i testkittet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Tilslut</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC-IP-adresse</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC-port</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Forbindelse mislykkedes!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Intet netværk</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Fejl ved hentning af download-URL for version!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Kunne ikke hente oplysninger om versionsopdatering</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Læserens linse er snavset, kontakt din leder!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Testen er ikke sat korrekt i, eller læserens linse er snavset. Sæt testen i igen; hvis meddelelsen kommer igen, så kontakt din leder!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS-indstillinger</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS-port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Seriel</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Fjern-IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Fjernport</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS-protokol</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokol 1 (1 kanal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokol 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Upload til LIS efter hver test</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC-software</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Legitimationskort</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Køn</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alder</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Kontrollant</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Udskriftstid</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Prøvetype</translation>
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
        <translation>Batchnr.</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Prøvetagningstid</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.-interval</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Udskriftsindhold</translation>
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
        <translation>Printerporten er ikke åben: intet blev udskrevet.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Printeren modtog ikke hele udskriften.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lykkedes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Dato/tid: </translation>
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
        <translation>Verifikation: </translation>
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
        <translation>Testtype: </translation>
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
        <translation>C-tærskel (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Tærskel (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Målt</translation>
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
        <translation>Indstillet</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Faktisk</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-værdi</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T-mål</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T-tærskel (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-værdi</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C-mål</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C-tærskel (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Ingen forrige registrering</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Kunne ikke læse forrige registrering</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Ingen næste registrering</translation>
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
        <translation>1. bekræftelse</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. bekræftelse</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Afvist</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Positiv kontrol</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Dyrekontrol</translation>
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
        <translation>Ugyldig</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-nøgle ikke fundet!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download fuldført</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Kunne ikke hente testtyper</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referenceinterval</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Produktnr. (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Strimmel</translation>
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
        <translation>Prøvetype</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Resultat %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Bemærk: adskil flere intervaller med semikolon (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Forkert analytnummer!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kunne ikke gemme</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Gendan standardreferenceintervaller?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Gendannelse mislykkedes</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>ID-nr.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mand</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kvinde</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Prøve-ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Køn:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Alder:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Gemt</translation>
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
        <translation>Ryd</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Læs legitimationskort</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Analytinformation</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Prøve-ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>ID-nr.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mand</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kvinde</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Køn:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Alder:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Kontrollant:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Slet %1?</translation>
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
        <translation>Ingen data for analyt %1, batch %2</translation>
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
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Afslut tilstand</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Indtast administratoradgangskoden</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Forkert adgangskode, indtast igen!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Fabrikstilstand</translation>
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
        <translation>Netværk</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Bemærk: instrumentet kan kun opvarme. Et mål under omgivelsestemperaturen kan ikke holdes præcist!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Aktuelt mål (°C)</translation>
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
        <translation>Indstil</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Måltemperatur uden for område</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatur indstillet</translation>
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
        <translation>Gem</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Kunne ikke indstille systemtiden!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Opdater</translation>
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
        <translation>C/T-pos.</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Eksporter log</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Gendan fabriksindstillinger?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopiering af logbak.txt mislykkedes!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopiering af log.txt mislykkedes!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopiering fuldført!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Lagring af firmwaren mislykkedes, download den igen!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Den nye firmware er downloadet. Genstart instrumentet nu for at fuldføre opdateringen?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Firmwaren er downloadet. Vil du installere opdateringen nu? Instrumentet genstarter automatisk, når installationen og opdateringen er fuldført.</translation>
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
        <translation>WLAN-indstillinger</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Aktuelt WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Tilgængelige WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Tilslut</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Opretter forbindelse, vent venligst</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Forbind til</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Adgangskode til %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Forkert adgangskode!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Opretter forbindelse til </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Lysere</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Mørkere</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Lysstyrke: niveau %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Vælg test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Læs en ny kurve</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Kunne ikke vælge analytten</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Hvordan vil du gå på internettet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Tilslut med Ethernet-kabel</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Spring over for nu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Vælg den foretrukne eksportmetode</translation>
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
        <translation>Annuller</translation>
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
        <translation>Mellemrum</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Tilbage</translation>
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
        <translation>Luk</translation>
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
        <translation>Luk</translation>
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
        <translation>Dato/tid</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prøve-ID</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Notering</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Synkroniseret:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultater</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Side op</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Side ned</translation>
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
        <translation>Ugyldig</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Dataeksport fuldført!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Fejl ved dataeksport!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Vælg data til eksport</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Alle data</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Vælg data</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ingen data!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Indtast adgangskoden</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Forkert adgangskode!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Er du sikker på, at du vil slette registreringen?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Registreringen er slettet!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Kunne ikke slette registreringen!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Testregistreringer</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Kør test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Log ind nu </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>En verifikationstest anbefales nu. Sørg for at have et termometer og en verifikationsstrimmel ved hånden, før testen køres. Du kan starte verifikationstests i indstillinger.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Indtast adgangskoden</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Forkert adgangskode!</translation>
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
        <translation>Svaret fik timeout, prøv igen!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Anmodningen mislykkedes, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Fejl i grænsefladekommunikation</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>De returnerede data er ikke JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Formatfejl i returnerede JSON-data</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token er ikke en streng</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Formatfejl i returnerede JSON-data: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Formatfejl i returnerede JSON-data: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Formatfejl i returnerede JSON-data: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Formatfejl i returnerede JSON-data: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Formatfejl i returnerede JSON-data!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Formatfejl i returnerede JSON-data: id er ikke et heltal</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Formatfejl i returnerede JSON-data: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Fejl ved log ind, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Fejl ved log ind</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Fejl ved hentning af brugeroplysninger, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Kunne ikke hente brugeroplysninger</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Kunne ikke hente testtyper, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Kunne ikke hente testtyper</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Formatfejl i returnerede JSON-data: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Stedets analytter er ikke gemt</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Kunne ikke hente stedinformation, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Kunne ikke hente stedinformation</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Kunne ikke hente oplysninger om versionsopdatering, fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Tilslut netværkskablet, og prøv igen</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Netværksforbindelse mislykkedes!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>svaret er større end %1 byte</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serveren svarede %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>svarets hoved er længere end %1 byte</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>svaret er ikke gyldig HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adressen er ikke en http- eller https-adresse</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>svarets længde er ikke angivet</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>svaret er kodet (%1) og kan ikke læses</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Række %1 blev ikke importeret (prøve-ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Navnet er for langt. Der er plads til højst %1 tegn; et kinesisk, græsk eller kyrillisk tegn fylder som to.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Læsningen stoppede ved række %1: celle %2 er tom eller indeholder ikke tekst. Hverken den række eller rækkerne under den blev læst.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Rækkerne under række %1 blev ikke læst: der læses højst %2 rækker med prøveoplysninger ad gangen.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID-nummeret er for langt. Der er plads til højst %1 tegn; et kinesisk, græsk eller kyrillisk tegn fylder som to.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Indstil inkubationens dvaletimer</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Stop automatisk opvarmning, når der ikke udføres tests</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 time</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 timer</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 timer</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 timer</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 timer</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 timer</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 timer</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 timer</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 timer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Indstil inkubationens starttid</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Vælg et tidspunkt, hvor inkubatoren starter opvarmning hver dag</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Tilføj tid</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Opsætning af inkubator</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Indstil inkubationens starttid</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Indstil inkubationens dvaletimer</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Indstilling for kun læsning</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Anbring termometeret i kassettens inkubationsområde som beskrevet i manualen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Varmemodulet er unormalt!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperaturføler unormal!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Enheden varmer op til måltemperaturen, vent lidt og prøv igen senere!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Fjern termometeret, og indsæt verifikationsstrimlen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Kontrollerer din internetforbindelse</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Læseren synkroniserer med cloud</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Henter testtyper fra cloud</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Downloader, vent venligst</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Er du sikker på, at du vil markere denne som positiv kontrol?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Markér som positiv kontrol</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Markér som dyrekontrol</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Kun kvalificeret personale bør ændre netværksindstillingerne</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Hent IP-adresse automatisk</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Instrumentets IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Undernetmaske</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Indtast sidenummer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Der er en fejl i inputtet, kontroller venligst!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Sideinterval indtastet forkert!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Vælg testtype</translation>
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
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synkroniseret:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifikationshistorik</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Side op</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Side ned</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dato/tid</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testinterval</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Måling</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Notering</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Lykkedes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Dataeksport fuldført!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Fejl ved dataeksport!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ingen data!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Fjern termometeret, og indsæt standardkassetten med 5 linjer</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Indsæt standardkassetten med 5 linjer</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Verifikationstest i gang!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorfejl, genstart venligst!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Indsæt testen korrekt!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Verifikationstestresultater</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>For en vellykket verifikationstest skal temperatur og verifikation være inden for de krævede grænser. &#x2028;&#x2028;Læseren skal ligge inden for det krævede område på 1,0&#xa0;±&#xa0;0,1 i forhold for hver testlinje, og temperaturen skal være inden for ±&#xa0;2,0 grader.</translation>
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
        <translation>Kommentér</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Verifikationstestresultater</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>En mislykket verifikation betyder, at inkubatoren eller scanneren ikke fungerer efter specifikationerne. Kontakt din supervisor.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>En vellykket verifikation bekræfter, at både inkubator og scanner fungerer efter specifikationerne.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Dato og tid:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Uploadstatus:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Måling:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Udskriv resultat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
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
        <translation>CT-værdi</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-værdi</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verifikation lykkedes</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verifikation mislykkedes</translation>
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
        <translation>Lykkedes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniseret</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ikke synkroniseret</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Klar til at starte test</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkuber og læs</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Kun læsning</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatør:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Prøve-ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkuber og læs</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Klar til at starte genlæsning</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Juster teststrimlen, og læs testen igen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Læs</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Klar til at starte bekræftelsestest</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Klar til at starte anden bekræftelsestest</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Forbered en ny inkuberet prøve</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Forbered en ny prøve</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Påfør mælken på kassetten, og skub kassetten helt ind i læseren</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorfejl, genstart venligst!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>En batchtest kører!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Varmemodulet er unormalt!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperaturføler unormal!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Temperaturstyringen er ikke slået til. Vil du slå temperaturstyringen til?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanner QR-kode</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koden kan ikke læses. Sørg for at skubbe kassetten helt ind i læseren.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-koden på kassetten er allerede brugt. Indsæt en ny kassette.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Den valgte testtype passer ikke til QR-koden på kassetten.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Indsæt testen korrekt!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Kør bekræftelsestest</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Kør anden bekræftelsestest</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Kør ny test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Den indsatte kassette er allerede inkuberet. Fortsæt kun med at læse testen.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkuberer %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassetten er fjernet, start testen igen.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Tester!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Annuller testen?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Måltemperatur: %1, måltemperaturen er ikke nået, vent venligst...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanner QR-kode</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Spring over for nu</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Scan QR-koden for at fortsætte</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Scan QR-koden på den nyligt inkuberede </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>prøve for at fortsætte</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-koden er allerede scannet</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analytten passer ikke!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanner QR-kode</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koden kan ikke læses. Sørg for at skubbe kassetten helt ind i læseren.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-koden på kassetten er allerede brugt. Indsæt en ny kassette.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Den valgte testtype passer ikke til QR-koden på kassetten.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Påfør mælken på kassetten&#x2028;og skub kassetten helt ind i læseren</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Scan eller indtast dit operatør-ID manuelt</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Scan eller indtast testoplysninger manuelt</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatør-ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Prøve-ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Planlæg verifikationstest</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Indtast antallet af tests, der skal udføres mellem hver verifikation</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Antal tests</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Start verifikation nu</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifikationshistorik</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Der er en fejl i inputtet, kontroller venligst!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Antallet af tests skal være større end nul!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Gemt!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>En verifikationstest anbefales mindst en gang om måneden. Sørg for at have et termometer og en standardkassette ved hånden, før testen køres.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Skærmens lysstyrke</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Mindre lys</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Mere lys</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Skærmens lysstyrke kunne ikke ændres.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Vælg data</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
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
        <translation>Vælg batch</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Batchnummer:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Kunne ikke vælge analytten</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Vælg en dato</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>dato:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Vælg dine testvarianter</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Du kan altid ændre dit valg senere</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Tilføj ny testtype</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 importeret</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import mislykkedes!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Formatfejl i QR-kode!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 er allerede tilgængelig</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Fejl ved import af %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Henter tilgængelige testtyper!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Tilføj en ny testtype ved at scanne QR-koden i testkittet.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Engelsk</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tysk</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransk</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugisisk</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisk</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spansk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tyrkisk</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakisk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polsk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Græsk</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiensk</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finsk</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisk</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estisk</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarsk</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumænsk</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovensk</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dansk</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albansk</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainsk</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisk</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisk</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarsk</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonsk</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svensk</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Schweizertysk</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Vælg det foretrukne sprog</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Opdater sprog fra USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Sprogskift kræver genstart. Fortsæt?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Sprogpakkefil ikke fundet!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Fejl ved import af sprogpakke!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Sprog importeret, genstart for at fuldføre opdateringen!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Vælg din prøvetype</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Gennemfør først en ny test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Vælg en Wi-Fi-forbindelse.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Tilsluttet</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Opretter forbindelse, vent venligst</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Forbind til</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi-adgangskode til %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Ugyldig adgangskode!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Opretter forbindelse til </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi-forbindelse mislykkedes, kontroller adgangskoden</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi-adgangskode</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Forkert adgangskode!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Opretter forbindelse til </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Vælg sprog</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Vælg testtyper</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Verifikationstest</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Opret forbindelse til internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printeropsætning</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR-kode-opsætning</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Kommentaropsætning</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Prøve-ID-opsætning</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Operatør-ID-opsætning</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubatoropsætning</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikrokontakt-opsætning</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Dato &amp;&amp; tid</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Skærmens lysstyrke</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ cloud</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Softwareopdateringer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Indtast adgangskoden</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Forkert adgangskode!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Vil du aktivere udskrivning?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Vil du aktivere kommentarer?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Vil du aktivere scanning af QR-koder?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Vil du aktivere dataeksport til LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Vil du aktivere prøve-ID?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Vil du aktivere operatør-ID?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Vil du aktivere inkubatoren?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Vil du aktivere mikrokontakten?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Indstilling for kun læsning</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Du kan altid ændre dette senere i indstillinger.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Til: Du ser både &apos;Kun læsning&apos; og &apos;Inkuber og læs&apos; under test</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Fra: Du ser kun &apos;Inkuber og læs&apos; under test</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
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
        <translation>Log ind på Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Forkert brugernavn eller adgangskode, prøv igen</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Spring over for nu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log ud</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Intet netværk</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Er du sikker på, at du vil logge ud?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Er du sikker på, at du vil springe dette trin over?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>En internetforbindelse sikrer, at læseren er opdateret og sikker. Du kan altid ændre dette senere i indstillingerne.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Ja, spring over</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Lad mig oprette forbindelse</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Hvis du springer log ind over, er læseren uden sikkerhed. Er du sikker på, at du vil fortsætte?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Ja, spring over</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Installer nu</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Venter...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloader...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>En softwareopdatering kan slette data på læseren. Sikkerhedskopiér dine data først.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Søger efter ny softwareopdatering</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Softwareopdatering</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Opret internetforbindelsen igen</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>En ny version er fundet. Vil du se opdateringen?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Instrumentet har allerede den nyeste software, og der er ingen nyere version i cloud.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Dårlig netværksforbindelse, timeout! Fortsæt eller annuller denne download?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Download er ikke fuldført. Vil du stoppe download?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Opdater
alligevel</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Lydstyrke</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Til</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Temperaturkontrol</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Indtast manuelt temperaturen vist på det eksterne termometer</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Målt temperatur</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Der er en fejl i inputtet, kontroller venligst!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Sørg for, at temperaturen på det eksterne termometer er stabil, før du indtaster den viste temperatur. Det kan tage 1-2 minutter.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Modtag</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Ryd data</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integral-
grænse</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Varmeeff.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Kontrolbånd</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Afsendelse mislykkedes, send igen.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Modtaget</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Kommentér</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Dato og tid:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatør:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Prøve-ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Uploadstatus:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Notering:</translation>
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
        <translation>Markér som positiv kontrol</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Genlæs test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ikke synkroniseret</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniseret</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Testen er negativ</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Testen er positiv</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Testen er ugyldig</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Testen er svagt positiv</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Kør anden bekræftelsestest</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Udskriv resultat</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Kør ny test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Kør bekræftelsestest</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Markér som</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Testen er ikke fuldt fremkaldt og kræver ekstra inkubation. Resultaterne vises snart.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Testen er ugyldig. Kontakt din leder for yderligere vejledning.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Er du sikker på, at du vil gå tilbage uden at afslutte bekræftelsesforløbet?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Er du sikker på, at du vil markere testen som en af følgende?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Resultat udskrevet</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Dato &amp; tid</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Kunne ikke indstille systemtiden!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Programopdatering</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Opdater program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Netværksopdatering</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Opdater startskærm</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Genstart</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Opdater BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Opdater X-akse</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Opdater Y-akse</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Opdater temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Ingen USB-nøgle fundet, indsæt en og prøv igen...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Opdateringsmappe ikke fundet...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Opdater BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Opdateringen installeres, sluk ikke for instrumentet!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Opdatering fuldført!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Opdaterer BIN, vent venligst...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nyt program ikke fundet!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Formatfejl i BIN-fil!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiering af det nye program mislykkedes!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Opdaterer programmet, vent venligst...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Opdateringspakken passer ikke!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopierer programmet, vent venligst...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program kopieret</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Genstart instrumentet for at fuldføre opdateringen...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Opdaterer startskærmen, vent venligst...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Opdaterer startskærmen, vent venligst...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Startskærmfil ikke fundet!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Opdatering af startskærmen mislykkedes!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Startskærm opdateret!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Forbereder genstart, vent venligst...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Printkortet svarede ikke på firmwareopdateringen.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Ingen USB-nøgle fundet, sørg for at USB-nøglen er indsat, og prøv igen...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Opdateringsmappe ikke fundet...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Opdateringspakken passer ikke!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Formatfejl i BIN-fil!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Fejl ved kopiering af BIN-fil!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Pakken blev ikke fundet. Kontroller, at tar-pakken ligger i mappen Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiering af det nye program mislykkedes!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Vil du genstarte instrumentet nu for at fuldføre opdateringen?
Eksporter dine testregistreringer før genstart for at undgå datatab.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Softwareopdateringer</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB-opdatering</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Netopdatering</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabriksnulstilling</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>En softwareopdatering kan slette data på læseren. Sikkerhedskopiér dine data først.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Opdater
alligevel</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Opdaterer program, vent venligst...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Intet netværk</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Indtast adgangskoden</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Forkert adgangskode!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Databasen kunne ikke nulstilles. Indstillingerne er nulstillet, testregistreringerne er bevaret.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verifikation anbefales</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Start verifikation nu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>En verifikationstest anbefales nu. Sørg for at have et termometer og en verifikationsstrimmel ved hånden, før testen køres. Du kan også planlægge verifikationstests i indstillinger.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Indtast adgangskoden til Wi-Fi-forbindelsen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Skriv en kommentar til dit resultat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testoplysninger</translation>
    </message>
</context>
</TS>
