<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Versioni i softuerit:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numri serik:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>Adresa MAC e LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>Adresa MAC e WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Ndrysho nr. serik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Rreth pajisjes</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Fut numrin serik</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Versioni i softuerit:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numri serik:</translation>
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
        <translation>Fut ID-në e mostrës</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Mostra në pritje ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Përditësim i kurbës</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rrjeti</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Po krijohet kopja rezervë e bordit të rrotulluesit, prisni!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Po krijohet kopja rezervë e bordit të kontrollit të testit, prisni!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Po krijohet kopja rezervë e bordit të kanalit, prisni!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Po rikthehet bordi i kontrollit të testit, prisni!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Po rikthehet bordi i rrotulluesit, prisni!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Po rikthehet bordi i kanalit, prisni!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Gabim komunikimi, kopja rezervë e parametrit 1 të bordit të kontrollit dështoi!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Gabim komunikimi, kopja rezervë e parametrit 2 të bordit të kontrollit dështoi!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Gabim komunikimi, rikthimi i parametrit 1 të bordit të kontrollit dështoi!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Gabim komunikimi, rikthimi i parametrit 2 të bordit të kontrollit dështoi!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Bordi i rrotulluesit
kopje rezervë</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Bordi i kontrollit
kopje rezervë</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Bordi i kanalit
kopje rezervë</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Bordi i rrotulluesit
rikthim të dhënash</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Bordi i kontrollit
rikthim të dhënash</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Bordi i kanalit
rikthim të dhënash</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Të krijohet kopja rezervë e bordit të kontrollit?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Po krijohet kopja rezervë e parametrit 1 të bordit të kontrollit…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Të rikthehen parametrat e bordit të kontrollit?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Po fillon rikthimi i të dhënave 1 të bordit të kontrollit…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Të rikthehen parametrat e bordit të rrotulluesit?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Të rikthehen parametrat e bordit të kanalit?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Të krijohet kopja rezervë e bordit të rrotulluesit?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Të zëvendësohet bordi i kanalit?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Të dhënat e kthyera nuk janë JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Lidhje e dobët rrjeti, koha e lidhjes mbaroi</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Gabim në hyrje, mesazhi i gabimit:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Gabim në hyrje</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Një vlerë hyrjeje përmban rresht të ri</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Emri i përdoruesit, fjalëkalimi ose ID e klientit është shumë i gjatë</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Gabim në marrjen e llojeve të testit!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Gabim formati në të dhënat JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Gabim në marrjen e info. të vendit</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Verifikimi i paketës së përditësimit dështoi, shkarkojeni përsëri!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Shkarkimi i paketës së përditësimit dështoi, provoni përsëri</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Gabim formati në të dhënat JSON: id nuk është numër i plotë</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Emri i përdoruesit ose fjalëkalimi është shumë i gjatë për të hyrë përmes Wi-Fi. Secili mban deri në %1 karaktere; një shkronjë me theks ose jo latine numërohet si dy, një karakter kinez si tre.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Të dhënat e KC: futini me dorë ose importoni një kartë ID të KC!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Shirita:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Shiriti:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importo kartë ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Ndalo KC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Regjistrime</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Printo</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Sipas T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Sipas T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Të dhënat e KC:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Pozicioni ref. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Pozicioni ref. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Objektivi C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Pragu C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Metoda e KC:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Objektivi</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Pragu (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Rezultati i KC:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Vlera C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Vlera T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Vlera T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>KC në proces...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Analiti i KC ka skaduar!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Të dhënat e KC u importuan!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Nuk ka të dhëna KC!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Shtyjeni shiritin deri në fund!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Po kryhet një test i vetëm!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Po kryhet një test në seri!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Nis KC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Kryeni fillimisht KC!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Shiriti %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KC kaloi</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KC dështoi, kontaktoni prodhuesin!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Dështoi: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Shirit i zhveshur</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kasetë</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Intervali: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rivendos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Kartë e vjetër</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Kartë e re</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test me kasetë</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test me shirit</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Futje e pavlefshme, kontrolloni!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>U ruajt!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Ndryshimet nuk janë ruajtur. Të dilet gjithsesi?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Të rikthehen pozicionet e paracaktuara C/T?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>U rikthye!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n vijë</numerusform>
            <numerusform>%n vija</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n vijë:</numerusform>
            <numerusform>%n vija:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Paracaktuar</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Aktual</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Vlera T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Po testohet...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Ruajtja e rezultatit të testit dështoi!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Nuk ka kopje rezervë të plotë të parametrave të bordit të kontrollit, rikthimi u refuzua!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Inicializimi i CAN dështoi!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Importi i kartës ID dështoi, provoni përsëri!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Kopja rezervë e parametrave dështoi, provoni përsëri!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Po krijohet kopja rezervë e parametrit 2 të bordit të kontrollit…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametrat u ruajtën, vazhdoni me zëvendësimin e bordit!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Të dhënat e dërguara dhe të marra ndryshojnë, rikthimi i parametrit 1 dështoi!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Po fillon rikthimi i të dhënave 2 të bordit të kontrollit…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Rikthimi i të dhënave të bordit të kontrollit përfundoi!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Po lexohet ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nuk ka imazh firmware për t&apos;u dërguar te pllaka.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Imazhi i firmware-it është më i madh se %1 bajt.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Pllaka ndaloi së përgjigjuri gjatë përditësimit.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Pllaka kërkoi faqen %1 të një imazhi me %2 faqe.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Faqja %1 e imazhit të firmware-it nuk mund të lexohet.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Pllaka nuk mundi të fshinte memorien flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Pllaka dërgoi një kërkesë të panjohur (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Pllaka nuk e përfundoi përditësimin brenda %1 sekondash.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Pllaka vazhdoi të kërkonte faqen %1 të imazhit.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Përforcim</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konsistenca</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Pjesëtues CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Ar</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluoreshencë</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Frekv. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Vonesë faze</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Frekuenca</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Zgjidh. kohore</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Pikë kuantike</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Lazer</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Kursi i motorit</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Vonesë skan. kodi</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Vonesë skan. shiriti</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Rregullim vonese</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Dritare skanimi</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Burim drite 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Burim drite 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanali</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Pika mostrimi</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Prodhuesi</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Frekv. kodi</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Vonesë 2-LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Brenda</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Jashtë</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Shiriti</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Kod lazer i brendshëm</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Kod 1D pasqyre</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Kod 2D pasqyre</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fluor. zgjidh.
kohore</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fluor. pikë
kuant.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Shkruaj parametrat</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Lexo parametrat</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Përforcim fluoresh.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Përforcim ari</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Konsist. fluoresh.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Konsist. ari</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Shiriti %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Përforcim sinjali</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Lexo parametrat</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Shkruaj parametrat</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Futje e pavlefshme, kontrolloni!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Poz. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Poz. reale CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Vlera CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID e mostrës</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analiti</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data dhe ora</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID e operatorit</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numri i serisë</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Nënanaliti</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Përq.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>I pavlefshëm</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Emri</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Po eksportohen të dhënat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Vendi</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID e operatorit</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID e mostrës</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numri serik</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Ora&amp;Data</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Koment</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Lloji i testit</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Rezultati i përgjithshëm</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substanca</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Rezultati</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Raporti</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substanca</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Rezultati</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Raporti</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substanca</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Rezultati</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Raporti</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substanca</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Rezultati</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Raporti</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substanca</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Rezultati</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Raporti</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Vlera</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_PozReale</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_PozReale</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_PozReale</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_PozReale</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_PozReale</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_PozReale</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitiv</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Pozitiv i dobët</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>I pavlefshëm</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Nr. serik i lexuesit</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Versioni i softuerit të lexuesit</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervali i testeve</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leximi</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensiteti i vijës</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sukses</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dështoi</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Plakje</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Përq. paracakt.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Ndrysho</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurba</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Eksporto të dhënat</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Test automatik</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Ngarko në cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Ngarko në LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>ID automatike e mostrës</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funksionet e përdoruesit</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funksionet e pajisjes</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Pozicioni i kartës</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Modaliteti i laboratorit</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Nr. i klientit</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ruajtja dështoi</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Ngrohje për inkubim</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Modaliteti QR i brendshëm</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID-ja është shumë e gjatë. Hyjnë më së shumti %1 shenja; një shenjë kineze, greke ose cirilike zë vendin e dy shenjave.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Shenja që regjistrimi nuk mund t&apos;i ruajë: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bajte që nuk formojnë shenjë: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Shenja kontrolli (të padukshme): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Përforcim përqendrimi</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Shiriti</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Përforcim</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Format i pavlefshëm, futeni përsëri!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ruajtja dështoi</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>U ruajt</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Të rivendosen të gjitha përforcimet e analitëve?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Të rivendosen të gjitha përforcimet e serive?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Të rivendosen të gjitha intervalet e referimit?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Shënim: prekni listën për të ndryshuar përforcimin</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>E mëparshme</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Tjetër</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Paracaktuar</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importo konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Nr. analiti</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Seria e kodit</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analiti</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Seria e reagentit</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Përforcim</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Shënim: prekni listën për të ndryshuar intervalin e referimit</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Po lexohet kurba e re, prisni...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>E mëparshme</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Tjetër</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Hidh poshtë</translation>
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
        <translation>Nr. analiti</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Seria e kodit</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analiti</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Seria e reagentit</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Data e skadimit</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Zgjidhni një analit!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Gabim në ruajtjen e të dhënave. Nevojitet rivendosja e fabrikës dhe të gjitha të dhënat do të humbasin. Të vazhdohet?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitiv</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Gjuha u importua, rinisni për të përfunduar përditësimin!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaseta u hoq, filloni testin përsëri.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Gati, filloni testin!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historiku</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Test i vetëm</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analitet</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Test në seri</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Po instalohet, prisni...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Kurba e temperaturës</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Gabim i memories flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Gabim në ruajtjen e parametrave të kanalit</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Një pjesë zbulimi ka dështuar, kontaktoni shërbimin</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kontrolli i të dhënave të kanalit dështoi, gabim konfigurimi</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanali nuk përputhet me prodhuesin 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Gabim në vlerën e parametrit të kanalit</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Gabim i motorit</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensori i temperaturës me defekt!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Komanda e mostrimit i kaloi kohën</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Gabim i pajisjes</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Nuk ka kartë ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nuk ka të dhëna!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importi dështoi!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analiti: %1  Seria: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Gabim komunikimi CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Moduli i ngrohjes ka defekt!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analiti %1-%2 u importua
 Analiti: %3  Seria: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Instalimi dështoi në %1 nisje radhazi.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Firmware-i i pllakës %1 nuk u instalua: %2 U la mënjanë dhe nuk do të instalohet më.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Ka %1 bajte, ndërsa një firmware pllake ka %2 deri në %3 bajte.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Firmware-i i pllakës %1 nuk u instalua: %2 U fshi.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Gjuha</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Ndryshimi i gjuhës kërkon rinisje. Të vazhdohet?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Emri i përdoruesit</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Mbaj mend fjalëkalimin</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Hyrje automatike</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Hyr</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Emër përdoruesi ose fjalëkalim i gabuar!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Komunikimi me mekanizmin dështoi, kontrolloni pajisjen!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Kartë ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Printeri</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Poz. skanimi</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Prekja</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Lexo
letërnjoftimin</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Qendërzim pike</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Çelës pozicioni</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Pastro</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test ngarkese</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Dërgimi CAN dështoi</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Po shkruhet ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Gabim kartë ID: nuk u gjet kartë ID</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Gabim kartë ID: nuk ka të dhëna</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Lexim/shkrim i kartës ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Gabim leximi/shkrimi i kartës ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Doni ta rinisni pajisjen tani për të përfunduar përditësimin?
Për të shmangur humbjen e të dhënave, eksportoni regjistrimet e testeve para rinisjes.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Jo tani</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Shtoni një lloj të ri testi duke skanuar kodin QR që ndodhet brenda kompletit të testit.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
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
        <translation>Cilësimet e rrjetit</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Shkëput</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Lidh</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Adresa IP e PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Porta e PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Lidhja dështoi!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Nuk ka rrjet</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Gabim në marrjen e URL-së së versionit!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Marrja e informacionit të përditësimit dështoi</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Lentja e lexuesit është e ndotur, kontaktoni menaxherin!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Testi nuk është futur siç duhet ose lentja e lexuesit është e ndotur. Futeni testin përsëri; nëse mesazhi shfaqet sërish, kontaktoni menaxherin!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Cilësimet LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Porta LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serike</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>IP në distancë</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Porta në distancë</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protokolli LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokolli 1 (1 kanal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokolli 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Ngarko në LIS pas çdo testi</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Softueri i PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Letërnjoftim</translation>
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
        <translation>Emri</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Gjinia</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Mosha</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Testuesi</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Koha e printimit</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Njësia</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Lloji i mostrës</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Institucioni</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Nr. letërnjoftimi</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Nr. i serisë</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Koha e marrjes</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Interv. referimi</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Përmbajtja e printimit</translation>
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
        <translation>Porta e printerit nuk është e hapur: asgjë nuk u printua.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Printeri nuk e mori të gjithë printimin.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sukses</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dështoi</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Data/Ora: </translation>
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
        <translation>Verifikimi: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 vija</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 vija</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 vija</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 vija</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Lloji i testit: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Raporti i testit</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Objektivi C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Pragu C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Objektivi</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Pragu (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Matur</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Koha e KC</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Rezultati i KC</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Paracaktuar</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Aktual</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>I mëparshmi</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Tjetri</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Vlera T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Objektivi T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Pragu T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Vlera T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Objektivi T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Pragu T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Nuk ka regjistrim të mëparshëm</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Regjistrimi i mëparshëm nuk u lexua</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Nuk ka regjistrim tjetër</translation>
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
        <translation>Konfirmimi i 1-rë</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>Konfirmimi i 2-të</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refuzuar</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origjinal</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Kontroll pozitiv</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Kontroll kafshe</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Pozitiv i dobët</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>I pavlefshëm</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB nuk u gjet!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Shkarkimi përfundoi</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Marrja e llojeve të testit dështoi</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Intervali i referimit</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Nr. produkti (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Rezultatet</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Shiriti</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Karta 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Karta 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Karta 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Karta 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Karta 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Lloji i mostrës</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Rezultati %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Shënim: ndani disa intervale me pikëpresje (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Paracaktuar</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Numër analiti i gabuar!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>U ruajt</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ruajtja dështoi</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Të rikthehen intervalet e referimit të paracaktuara?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Rikthimi dështoi</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Nr. ID:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mashkull</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femër</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID mostre:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Emri:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Gjinia:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Mosha:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>U ruajt</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>V</translation>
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
        <translation>Pastro</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>U krye</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Lexo letërnjoftimin</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Info e analitit</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID mostre:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Nr. ID:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mashkull</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femër</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Emri:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Gjinia:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Mosha:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Testuesi:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Të fshihet %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analiti: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Nuk ka të dhëna për analitin %1, seria %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Sistemi</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funksionet</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Mjetet</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Mbyll</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Dil nga modaliteti</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Fut fjalëkalimin e administratorit</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Fjalëkalim i gabuar, futeni përsëri!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Modaliteti i fabrikës</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Ora e sistemit</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Rrjeti</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Shënim: pajisja vetëm ngroh. Një objektiv nën temperaturën e ambientit nuk mbahet saktë!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Objektivi aktual (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Objektivi</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensimi</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Cakto</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Temperatura e synuar jashtë intervalit</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura u caktua</translation>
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
        <translation>V</translation>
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
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Caktimi i orës së sistemit dështoi!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Përditëso</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Rreth pajisjes</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Poz. C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Eksporto log</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Të rikthehen cilësimet e fabrikës?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopjimi i logbak.txt dështoi!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopjimi i log.txt dështoi!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopjimi përfundoi!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Ruajtja e firmuerit dështoi, shkarkojeni përsëri!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Firmueri i ri u shkarkua. Të riniset pajisja tani për të përfunduar përditësimin?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Shkarkimi i firmuerit përfundoi, doni ta instaloni përditësimin tani? Pajisja do të riniset automatikisht pas instalimit dhe përditësimit.</translation>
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
        <translation>Cilësimet WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>WLAN aktual</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>WLAN të disponueshme</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Rifresko</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Lidh</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Shkëput</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Po lidhet, prisni</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Lidhu me</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Fjalëkalimi për %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Fjalëkalim i gabuar!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Po lidhet me </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Më ndriçuar</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Më errët</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Ndriçimi: niveli %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Zgjidhni testin</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Lexo një kurbë të re</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analiti nuk mund të zgjidhej</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Si dëshironi të lidheni me internetin?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Lidhu me kabllo Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Kapërce tani</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Zgjidhni mënyrën e eksportit</translation>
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
        <translation>Anulo</translation>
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
        <translation>Hapësirë</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Fshi mbrapa</translation>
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
        <translation>Mbyll</translation>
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
        <translation>Mbyll</translation>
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
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultatet</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID e mostrës</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sinkron.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporto</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Rezultatet e testeve</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Faqja e kaluar</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Faqja tjetër</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitiv</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Pozitiv i dobët</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>I pavlefshëm</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Eksporti i të dhënave përfundoi!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Gabim në eksportin e të dhënave!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Zgjidhni të dhënat për eksport</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Të gjitha</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Zgjidh të dhënat</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nuk ka të dhëna!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Fut fjalëkalimin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fjalëkalim i gabuar!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Jeni i sigurt që doni të fshini regjistrimin?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Regjistrimi u fshi!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Fshirja e regjistrimit dështoi!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Regjistrimet e testeve</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Kryej testin</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Hyr tani </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Në këtë fazë rekomandohet një test verifikimi. Para testit sigurohuni që keni një termometër dhe një shirit verifikimi. Testet e verifikimit mund t&apos;i nisni te cilësimet.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Fut fjalëkalimin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fjalëkalim i gabuar!</translation>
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
        <translation>Koha e përgjigjes mbaroi, provoni përsëri!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Kërkesa dështoi, mesazhi i gabimit:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Gabim komunikimi i ndërfaqes</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Të dhënat e kthyera nuk janë JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Gabim formati në të dhënat JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token nuk është tekst</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Gabim formati në të dhënat JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Gabim formati në të dhënat JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Gabim formati në të dhënat JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Gabim formati në të dhënat JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Gabim formati në të dhënat JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Gabim formati në të dhënat JSON: id nuk është numër i plotë</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Gabim formati në të dhënat JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Gabim në hyrje, mesazhi i gabimit:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Gabim në hyrje</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Gabim në marrjen e të dhënave të përdoruesit, mesazhi:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Marrja e të dhënave të përdoruesit dështoi</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Marrja e llojeve të testit dështoi, mesazhi i gabimit:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Marrja e llojeve të testit dështoi</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Gabim formati në të dhënat JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analitet e vendit nuk u ruajtën</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Marrja e të dhënave të vendit dështoi, mesazhi i gabimit:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Marrja e të dhënave të vendit dështoi</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Marrja e informacionit të përditësimit dështoi, mesazhi i gabimit:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Lidhni kabllon e rrjetit dhe provoni përsëri</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Lidhja me rrjetin dështoi!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>përgjigjja është më e madhe se %1 bajt</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serveri u përgjigj %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>koka e përgjigjes është më e gjatë se %1 bajt</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>përgjigjja nuk është HTTP e vlefshme</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adresa nuk është adresë http ose https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>gjatësia e përgjigjes nuk është dhënë</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>përgjigjja është e koduar (%1) dhe nuk mund të lexohet</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Rreshti %1 nuk u importua (ID e mostrës %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Emri është shumë i gjatë. Hyjnë më së shumti %1 shenja; një shenjë kineze, greke ose cirilike zë vendin e dy shenjave.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Leximi u ndal te rreshti %1: qeliza %2 është bosh ose nuk përmban tekst. As ky rresht as rreshtat poshtë tij nuk u lexuan.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Rreshtat poshtë rreshtit %1 nuk u lexuan: lexohen më së shumti %2 rreshta me informacion mostrash njëherësh.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Numri i letërnjoftimit është shumë i gjatë. Hyjnë më së shumti %1 shenja; një shenjë kineze, greke ose cirilike zë vendin e dy shenjave.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Kohëmatësi i fikjes së inkubimit</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Ndalo automatikisht ngrohjen kur nuk kryhen teste</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 orë</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 orë</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 orë</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 orë</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 orë</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 orë</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 orë</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 orë</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 orë</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ora e nisjes së inkubimit</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Zgjidhni orën kur inkubatori fillon të ngrohë çdo ditë</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hiq</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Shto orë</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Konfigurimi i inkubatorit</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ora e nisjes së inkubimit</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Kohëmatësi i fikjes së inkubimit</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funksioni „Vetëm lexim“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Vendoseni termometrin në zonën e inkubimit të kasetës siç përshkruhet në manual</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Moduli i ngrohjes ka defekt!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensori i temperaturës me defekt!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Pajisja po ngrohet deri në temperaturën e synuar, prisni pak dhe provoni përsëri më vonë!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Hiqni termometrin dhe futni shiritin e verifikimit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Po verifikohet lidhja me internetin</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Lexuesi po sinkronizohet me cloud-in</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Po merren llojet e testit nga cloud-i</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Po shkarkohet, prisni</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Jeni i sigurt që doni ta shënoni si kontroll pozitiv?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Shëno si kontroll pozitiv</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Shëno si kontroll kafshe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Vetëm personeli i kualifikuar duhet të ndryshojë cilësimet e rrjetit</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Merr automatikisht adresën IP</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP e pajisjes</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maska e nënrrjetit</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Porta e paracaktuar</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresa e serverit</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Porta e serverit</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Zbato</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Ruaj</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Fut numrin e faqes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Futja përmban gabim, kontrolloni!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Intervali i faqeve është futur gabim!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Zgjidhni llojin e testit</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 vija</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 vija</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 vija</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 vija</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sinkron.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporto</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historiku i verifikimeve</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Faqja e kaluar</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Faqja tjetër</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervali i testeve</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leximi</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Shënim</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sukses</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dështoi</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Eksporti i të dhënave përfundoi!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Gabim në eksportin e të dhënave!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nuk ka të dhëna!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Hiqni termometrin dhe futni kasetën standarde me 5 vija</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Nis testin</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Futni kasetën standarde me 5 vija</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Testi i verifikimit në proces!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Gabim i motorit, rinisni!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Futeni testin siç duhet!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Rezultatet e verifikimit</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Për një verifikim të suksesshëm, temperatura dhe leximi duhet të jenë brenda kufijve të kërkuar. &#x2028;&#x2028;Lexuesi duhet të jetë brenda intervalit 1,0&#xa0;±&#xa0;0,1 të raportit për çdo vijë testi, dhe temperatura brenda ±&#xa0;2,0 gradëve.</translation>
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
        <translation>Shto koment</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Rezultatet e verifikimit</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Një verifikim i dështuar tregon se inkubatori ose skaneri nuk punojnë sipas specifikimeve. Kontaktoni mbikëqyrësin.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Një verifikim i suksesshëm konfirmon se inkubatori dhe skaneri punojnë sipas specifikimeve.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data dhe ora:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Ngarkimi:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Leximi:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Printo rezultatin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Poz. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Poz. reale CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Vlera CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Vlera T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verifikimi me sukses</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verifikimi dështoi</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 vija</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 vija</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 vija</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 vija</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sukses</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Dështoi</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinkronizuar</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Jo i sinkronizuar</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Gati për të nisur testin</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubo dhe lexo</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Vetëm lexim</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Testi:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatori:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID mostre:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubo dhe lexo</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Nis testin</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Gati për rileximin e testit</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Rregulloni shiritin e testit dhe rilexoni testin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lexo</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Gati për testin e konfirmimit</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Gati për testin e dytë të konfirmimit</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Përgatitni një mostër të re të inkubuar</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Përgatitni një mostër të re</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Hidhni qumështin në kasetë dhe futeni kasetën plotësisht në lexues</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Gabim i motorit, rinisni!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Po kryhet një test në seri!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Moduli i ngrohjes ka defekt!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensori i temperaturës me defekt!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Kontrolli i temperaturës nuk është aktiv, doni ta aktivizoni?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Po skanohet kodi QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Kodi QR nuk mund të lexohet. Sigurohuni që kaseta të jetë futur plotësisht në lexues.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kodi QR në kasetë është përdorur tashmë. Futni një kasetë të re.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Lloji i zgjedhur i testit nuk përputhet me kodin QR në kasetë.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Futeni testin siç duhet!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Kryej testin e konfirmimit</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Kryej konfirmimin e dytë</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Kryej test të ri</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Kaseta e futur është inkubuar më parë. Vazhdoni vetëm me leximin e testit.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubim %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaseta u hoq, filloni testin përsëri.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Po testohet!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Të anulohet testi?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Temperatura e synuar: %1, ende nuk është arritur, prisni...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Po skanohet kodi QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Kapërce tani</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Skanoni kodin QR për të vazhduar</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Për të vazhduar, skanoni kodin QR </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>të mostrës së sapoinkubuar</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Kodi QR është skanuar tashmë</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analiti nuk përputhet!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Po skanohet kodi QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skano</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Kodi QR nuk mund të lexohet. Sigurohuni që kaseta të jetë futur plotësisht në lexues.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kodi QR në kasetë është përdorur tashmë. Futni një kasetë të re.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Lloji i zgjedhur i testit nuk përputhet me kodin QR në kasetë.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Hidhni qumështin në kasetë&#x2028;dhe futeni kasetën plotësisht në lexues</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Skanoni ose shkruani ID-në e operatorit</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Skanoni ose shkruani të dhënat e testit</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID e operatorit</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID e mostrës</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Planifiko testin e verifikimit</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Fusni numrin e testeve që doni të kryeni midis verifikimeve</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Numri i testeve</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Nis verifikimin tani</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historiku i verifikimeve</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Futja përmban gabim, kontrolloni!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Numri i testeve nuk mund të jetë zero ose më pak!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>U ruajt me sukses!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Rekomandohet një test verifikimi të paktën një herë në muaj. Para testit sigurohuni që keni një termometër dhe një kasetë standarde.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Ndriçimi i ekranit</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Më pak ndriçim</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Më shumë ndriçim</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Ndriçimi i ekranit nuk mund të ndryshohej.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Zgjidh të dhënat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Deri</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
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
        <translation>Zgjidhni serinë</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numri i serisë:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analiti nuk mund të zgjidhej</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Zgjidhni një datë</translation>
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
        <translation>Zgjidhni variantet e testit</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Zgjedhjen mund ta ndryshoni gjithmonë më vonë</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Shto lloj të ri testi</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 u importua me sukses</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importi dështoi!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Gabim formati i kodit QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 është tashmë i disponueshëm</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Gabim në importin e %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Po merren llojet e disponueshme të testit!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Shtoni një lloj të ri testi duke skanuar kodin QR që ndodhet brenda kompletit të testit.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Anglisht</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Gjermanisht</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Frëngjisht</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalisht</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusisht</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanjisht</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turqisht</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Sllovakisht</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisht</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonisht</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greqisht</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italisht</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandisht</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanisht</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonisht</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarisht</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumanisht</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sllovenisht</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danisht</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Shqip</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisht</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisht</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisht</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bullgarisht</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Maqedonisht</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suedisht</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Gjermanisht zvicerane</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Zgjidhni gjuhën</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Përditëso gjuhët nga USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Ndryshimi i gjuhës kërkon rinisje. Të vazhdohet?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Skedari i paketës së gjuhës nuk u gjet!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Gabim në importin e paketës së gjuhës!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Gjuha u importua, rinisni për të përfunduar përditësimin!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Zgjidhni llojin e mostrës</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Përfundoni fillimisht një test të ri</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Zgjidhni një lidhje Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Kërko</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Lidhur</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Po lidhet, prisni</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Lidhu me</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Fjalëkalimi Wi-Fi për %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fjalëkalim i pavlefshëm!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Po lidhet me </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Lidhja Wi-Fi dështoi, kontrolloni fjalëkalimin</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Fjalëkalimi Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Fjalëkalim i gabuar!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Po lidhet me </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Zgjidh gjuhën</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Zgjidh llojet e testit</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Test verifikimi</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Lidhu me internetin</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printeri</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Kodi QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Komentet</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>ID-ja e mostrës</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>ID-ja e operatorit</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubatori</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikroçelësi</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zëri</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; ora</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Ndriçimi i ekranit</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Cloud Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Përditësimet e softuerit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Rreth pajisjes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Fut fjalëkalimin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fjalëkalim i gabuar!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Doni të aktivizoni printimin?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Doni të aktivizoni komentet?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Doni të aktivizoni skanimin e kodit QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Doni të aktivizoni eksportin e të dhënave në LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Doni të aktivizoni ID-në e mostrës?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Doni të aktivizoni ID-në e operatorit?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Doni të aktivizoni inkubatorin?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Doni të aktivizoni mikroçelësin?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funksioni „Vetëm lexim“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Këtë mund ta ndryshoni gjithmonë më vonë te cilësimet.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Jo tani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Aktiv: gjatë testimit do të shihni opsionet „Vetëm lexim“ dhe „Inkubo dhe lexo“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Joaktiv: gjatë testimit do të shihni vetëm opsionin „Inkubo dhe lexo“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Jo</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Hyni në Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Emri i përdoruesit</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Emër përdoruesi ose fjalëkalim i gabuar, provoni përsëri</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Kapërce tani</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nuk ka rrjet</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Jeni i sigurt që doni të dilni?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Jeni i sigurt që doni ta kapërceni këtë hap?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Lidhja me internetin siguron që lexuesi të jetë i përditësuar dhe i sigurt. Këtë mund ta ndryshoni gjithmonë më vonë te cilësimet.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Po, kapërce tani</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Më lër të lidhem me internetin</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Paralajmërim</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Nëse e kapërceni hyrjen, lexuesi mbetet pa siguri. Jeni i sigurt që doni të vazhdoni?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Po, kapërce</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Instalo tani</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Shkarko</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Në pritje...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Po shkarkohet...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Përditësimi i softuerit mund të fshijë të dhënat në lexues. Bëni fillimisht kopje rezervë të të dhënave.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Po kërkohet përditësim i ri i softuerit</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Përditësimi i softuerit</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Rivendosni lidhjen me internetin</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>U gjet një version i ri, doni ta shihni përditësimin?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Pajisja ka tashmë softuerin më të fundit dhe në cloud nuk ka version më të ri.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Lidhje e dobët rrjeti, koha mbaroi! Të vazhdohet apo të anulohet shkarkimi?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Shkarkimi nuk ka përfunduar. Doni ta ndaloni shkarkimin?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Përditëso
gjithsesi</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Volumi</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Joaktiv</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Kontrolli i temperaturës</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Shkruani me dorë temperaturën e shfaqur në termometrin e jashtëm</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Temperatura e matur</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Futja përmban gabim, kontrolloni!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Sigurohuni që temperatura në termometrin e jashtëm të jetë stabilizuar para se të futni temperaturën e shfaqur. Kjo mund të zgjasë 1-2 minuta.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Merr</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Dërgo</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Pastro të dhënat</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Eksporto</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Kufiri integral</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Efikasiteti i ngrohjes</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Brezi i kontrollit</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Dërgimi dështoi, dërgojeni përsëri.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>U mor</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Shto koment</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data dhe ora:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Përdoruesi:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatori:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID mostre:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Ngarkimi:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Shënimi:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numri i serisë:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Përqendrimi:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Shëno si kontroll pozitiv</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Rilexo testin</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Jo i sinkronizuar</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinkronizuar</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Testi është negativ</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Testi është pozitiv</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Testi është i pavlefshëm</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Testi është pozitiv i dobët</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Kryej konfirmimin e dytë</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Printo rezultatin</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Kryej test të ri</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Kryej testin e konfirmimit</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Shëno si</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Testi nuk është zhvilluar plotësisht dhe kërkon inkubim shtesë. Rezultatet do të shfaqen së shpejti.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Testi është i pavlefshëm. Për udhëzime të mëtejshme, kontaktoni menaxherin.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Jeni i sigurt që doni të ktheheni pa përfunduar konfirmimin?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Jeni i sigurt që doni ta shënoni testin si një nga të mëposhtmet?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Rezultati u printua</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Data dhe ora</translation>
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
        <translation>Anulo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Caktimi i orës së sistemit dështoi!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Mbyll</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Përditësimi i programit</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Përditëso programin</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Përditësim nga rrjeti</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Përditëso ekranin nisës</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Rinis</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Kthehu</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Përdit. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Përditëso boshtin X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Përditëso boshtin Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Përditëso temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Nuk u gjet USB, futni një dhe provoni përsëri...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Dosja Update nuk u gjet...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Përditësimi BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Përditësimi po instalohet, mos e fikni pajisjen!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Përditësimi përfundoi!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Po përditësohet BIN, prisni...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Programi i ri nuk u gjet!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Gabim formati i skedarit BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopjimi i programit të ri dështoi!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Po përditësohet programi, prisni...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Paketa e përditësimit nuk përputhet!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Po kopjohet programi, prisni...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programi u kopjua</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Rinisni pajisjen për të përfunduar përditësimin...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Po përditësohet ekrani nisës, prisni...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Po përditësohet ekrani nisës, prisni...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Skedari i ekranit nisës nuk u gjet!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Përditësimi i ekranit nisës dështoi!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Ekrani nisës u përditësua!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Po përgatitet rinisja, prisni...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Pllaka nuk iu përgjigj përditësimit të firmware-it.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Nuk u gjet USB, sigurohuni që USB është futur dhe provoni përsëri...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Dosja Update nuk u gjet...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Paketa e përditësimit nuk përputhet!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Gabim formati i skedarit BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Gabim në kopjimin e skedarit BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paketa nuk u gjet. Kontrolloni që paketa tar të jetë në dosjen Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopjimi i programit të ri dështoi!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Doni ta rinisni pajisjen tani për të përfunduar përditësimin?
Për të shmangur humbjen e të dhënave, eksportoni regjistrimet e testeve para rinisjes.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Përditësimet e softuerit</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Përditësim USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Përditësim rrjeti</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Rivendosja e fabrikës</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Përditësimi i softuerit mund të fshijë të dhënat në lexues. Bëni fillimisht kopje rezervë të të dhënave.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Përditëso
gjithsesi</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Po përditësohet programi, prisni...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nuk ka rrjet</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Fut fjalëkalimin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Fjalëkalim i gabuar!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Baza e të dhënave nuk mund të rivendosej. Cilësimet u rivendosën, regjistrimet e testeve u ruajtën.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Rekomandohet verifikim</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Nis verifikimin tani</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kapërce</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Në këtë fazë rekomandohet një test verifikimi. Para testit sigurohuni që keni një termometër dhe një shirit verifikimi. Testet e verifikimit mund t&apos;i planifikoni edhe te cilësimet.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Fut fjalëkalimin e lidhjes Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Vazhdo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Shkruani një koment për rezultatin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Të dhënat e testit</translation>
    </message>
</context>
</TS>
