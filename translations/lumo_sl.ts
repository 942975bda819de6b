<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Različica:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serijska številka:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>MAC-naslov LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>MAC-naslov WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Uredi ser. št.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O napravi</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Vnesite serijsko številko</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Različica:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serijska številka:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Vnesite ID vzorca</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Vzorci v čakanju ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Posodobitev krivulje</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Omrežje</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Varnostno kopiranje krmilne plošče vrtljive mize, počakajte!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Varnostno kopiranje krmilne plošče testa, počakajte!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Varnostno kopiranje plošče kanalov, počakajte!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Obnavljanje krmilne plošče testa, počakajte!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Obnavljanje krmilne plošče vrtljive mize, počakajte!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Obnavljanje plošče kanalov, počakajte!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Napaka komunikacije, varnostno kopiranje parametra 1 krmilne plošče testa ni uspelo!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Napaka komunikacije, varnostno kopiranje parametra 2 krmilne plošče testa ni uspelo!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Napaka komunikacije, obnovitev parametra 1 krmilne plošče testa ni uspela!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Napaka komunikacije, obnovitev parametra 2 krmilne plošče testa ni uspela!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Plošča vrtljive mize
varnostna kopija</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Krmilna plošča testa
varnostna kopija</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Plošča kanalov
varnostna kopija</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Plošča vrtljive mize
obnovitev podatkov</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Krmilna plošča testa
obnovitev podatkov</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Plošča kanalov
obnovitev podatkov</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Želite varnostno kopirati krmilno ploščo testa?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Varnostno kopiranje parametra 1 krmilne plošče testa…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Želite obnoviti parametre krmilne plošče testa?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Začetek obnove podatkov 1 krmilne plošče testa…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Želite obnoviti parametre krmilne plošče vrtljive mize?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Želite obnoviti parametre plošče kanalov?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Želite varnostno kopirati krmilno ploščo vrtljive mize?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Želite zamenjati ploščo kanalov?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Prejeti podatki niso v zapisu JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Slaba omrežna povezava, časovna omejitev je potekla</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Napaka pri prijavi, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Napaka pri prijavi</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Vrednost za prijavo vsebuje prelom vrstice</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Uporabniško ime, geslo ali ID odjemalca je predolg</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Napaka pri pridobivanju vrst testov!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Napaka oblike prejetih podatkov JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Napaka pri pridobivanju podatkov o lokaciji</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Preverjanje paketa posodobitve ni uspelo, znova ga prenesite!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Prenos paketa posodobitve ni uspel, poskusite znova</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Napaka oblike prejetih podatkov JSON: id ni celo število</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Uporabniško ime ali geslo je predolgo za prijavo prek Wi-Fi. Vsako sprejme največ %1 znakov; črka z diakritičnim znamenjem ali nelatinična črka šteje za dva, kitajski znak za tri.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Podatki KK: vnesite jih ročno ali uvozite kartico ID za KK!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Trakovi:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Trak:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Uvozi kartico ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KK</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Ustavi KK</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Zapisi</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Po T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Po T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Podatki KK:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Ref. položaj C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Ref. položaj T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Cilj C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Prag C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Metoda KK:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cilj</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Prag (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Rezultat KK:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Vrednost C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Vrednost T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Vrednost T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>KK poteka...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Analit KK je potekel!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Podatki KK uvoženi!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Ni podatkov KK!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Trak potisnite do konca!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Poteka posamični test!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Poteka serijski test!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Zaženi KK</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Najprej izvedite KK!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Trak %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KK uspešna</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KK neuspešna, obrnite se na proizvajalca!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Neuspešno: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Goli trak</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kaseta</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Obseg: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ponastavi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Stara kartica</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nova kartica</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test kasete</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test traku</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neveljaven vnos, preverite!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Shranjeno!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Spremembe niso shranjene. Želite vseeno zapreti?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Želite obnoviti privzete položaje C/T?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Obnovljeno!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n-črtni</numerusform>
            <numerusform>%n-črtni</numerusform>
            <numerusform>%n-črtni</numerusform>
            <numerusform>%n-črtni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n-črtni:</numerusform>
            <numerusform>%n-črtni:</numerusform>
            <numerusform>%n-črtni:</numerusform>
            <numerusform>%n-črtni:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Privzeti</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Dejanski</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Vrednost T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testiranje...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Rezultata testa ni bilo mogoče shraniti!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Ni popolne varnostne kopije parametrov krmilne plošče testa, obnovitev zavrnjena!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Inicializacija CAN ni uspela!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Uvoz kartice ID ni uspel, poskusite znova!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Varnostno kopiranje parametrov ni uspelo, poskusite znova!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Varnostno kopiranje parametra 2 krmilne plošče testa…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametri so varnostno kopirani, nadaljujte z zamenjavo plošče!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Poslani in prejeti podatki se razlikujejo, obnovitev parametra 1 ni uspela!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Začetek obnove podatkov 2 krmilne plošče testa…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Obnova podatkov krmilne plošče testa je končana!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Branje ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Ni slike vdelane programske opreme za pošiljanje na ploščo.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Slika vdelane programske opreme je večja od %1 bajtov.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Plošča se med posodobitvijo ne odziva več.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Plošča je zahtevala stran %1 slike s %2 stranmi.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Strani %1 slike vdelane programske opreme ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Plošča ni mogla izbrisati pomnilnika flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Plošča je poslala neznano zahtevo (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Plošča posodobitve ni končala v %1 s.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Plošča je znova in znova zahtevala stran %1 slike.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konsistenca</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Delitelj CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Zlato</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescenca</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. frekv.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Fazni zamik</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Vzorčenje</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Časovno ločljivo</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantna pika</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Pot motorja</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Zakas. kode</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Zakas. traku</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Fina zakasnitev</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Okno skeniranja</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Vir svetlobe 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Vir svetlobe 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Točke vzorčenja</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Proizvajalec</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Frekv. kode</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Zakas. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Notranja</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Zunanja</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Plošča</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Trak</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Notranja laserska koda</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>1D koda zrcala</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>2D koda zrcala</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Čas.
ločlj. fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fl. kvantnih
pik</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapiši parametre</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Preberi parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Ojačanje fluor.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Ojačanje zlata</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Konsist. fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Konsist. zlata</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Trak %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Ojačanje signala</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Preberi parametre</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapiši parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izhod</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neveljaven vnos, preverite!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Pol. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Dej. pol. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Vrednost CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorca</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum in čas</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operaterja</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Številka serije</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Podanalit</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neveljavno</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Izvoz podatkov</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Lokacija</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operaterja</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorca</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijska številka</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Čas&amp;Datum</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentar</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Vrsta testa</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Skupni rezultat</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Snov</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Rezultat</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Razmerje</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Snov</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Rezultat</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Razmerje</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Snov</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Rezultat</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Razmerje</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Snov</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Rezultat</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Razmerje</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Snov</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Rezultat</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Razmerje</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Vrednost</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_DejPol</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_DejPol</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_DejPol</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_DejPol</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_DejPol</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_DejPol</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativno</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitivno</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Šibko pozitivno</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neveljavno</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Ser. št. čitalnika</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Različica programske opreme čitalnika</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval testov</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odčitek</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intenzivnost črte</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspešno</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Staranje</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Privz. konc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Krivulja</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Izvozi podatke</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Samodejni test</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Naloži v oblak</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Naloži v LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Samod. ID vzorca</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Uporabniške funkcije</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funkcije naprave</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Preverjanje položaja kartice</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratorijski način</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Št. stranke</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Shranjevanje ni uspelo</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Ogrevanje za inkubacijo</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Način notranje kode QR</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID je predolg. Vanj gre največ %1 znakov; kitajski, grški ali cirilični znak zasede prostor dveh.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Znaki, ki jih zapis ne more shraniti: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bajti, ki ne tvorijo znaka: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Krmilni znaki (niso vidni): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Ojačanje koncentracije</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Trak</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Neveljavna oblika, vnesite znova!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Shranjevanje ni uspelo</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Shranjeno</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Želite ponastaviti ojačanje vseh analitov na privzeto?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Želite ponastaviti ojačanje vseh serij na privzeto?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Želite ponastaviti ref. območja vseh analitov na privzeta?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Opomba: za urejanje ojačanja tapnite seznam</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Prejšnja</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Naslednja</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Uvozi konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Št.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Št. analita</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Serija kode</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Ime analita</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Serija reagenta</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ojačanje</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Opomba: za urejanje ref. območja tapnite seznam</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Branje nove krivulje, počakajte...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Prejšnja</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Naslednja</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Zavrzi</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Št.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Št. analita</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Serija kode</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Ime analita</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Serija reagenta</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Rok uporabe</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Izberite analit!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Napaka shranjevanja podatkov. Potrebna je tovarniška ponastavitev, vsi podatki bodo izgubljeni. Želite nadaljevati?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativno</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitivno</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Jezik je uvožen, za dokončanje posodobitve znova zaženite napravo!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaseta je bila odstranjena, znova zaženite test.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Pripravljeno, zaženite test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Posamični test</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analiti</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Serijski test</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Nameščanje, počakajte...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperaturna krivulja</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Napaka pomnilnika flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Napaka shranjevanja parametrov kanala</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Merilni del je odpovedal, obrnite se na servis</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Napačna kontrolna vsota podatkov kanala, napaka konfiguracije</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanal se ne ujema s proizvajalcem 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Napačna vrednost parametra kanala</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Napaka motorja</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Okvara temperaturnega tipala!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Ukaz za vzorčenje je potekel</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Napaka naprave</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Ni kartice ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ni podatkov!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Uvoz ni uspel!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analit: %1  Serija: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Napaka komunikacije CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Okvara grelnega modula!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analit %1-%2 uvožen
 Analit: %3  Serija: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Neuspeli zagoni namestitve zapored: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Vdelana programska oprema plošče %1 ni bila nameščena: %2 Odložena je bila in ne bo več nameščena.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Velikost je %1 bajtov, vdelana programska oprema plošče pa ima od %2 do %3 bajtov.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Vdelana programska oprema plošče %1 ni bila nameščena: %2 Izbrisana je bila.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Sprememba jezika zahteva ponovni zagon. Želite nadaljevati?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapomni si geslo</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Samodejna prijava</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Napačno uporabniško ime ali geslo!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Komunikacija z mehanizmom ni uspela, preverite napravo!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Kartica ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Tiskalnik</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Položaj skeniranja</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Dotik</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Preberi osebno
izkaznico</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centriranje pege</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Položajno stikalo</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test obremenitve</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Pošiljanje CAN ni uspelo</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Pisanje ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Napaka kartice ID: kartica ID ni zaznana</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Napaka kartice ID: ni podatkov</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Branje/pisanje kartice ID v redu</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Napaka branja/pisanja kartice ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Želite zdaj znova zagnati napravo in dokončati posodobitev?
Da preprečite izgubo podatkov, pred ponovnim zagonom izvozite zapise testov.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ne zdaj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Dodajte novo vrsto testa tako, da skenirate kodo QR, priloženo v kompletu testov.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Omrežne nastavitve</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Naslov IP PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Vrata PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Povezava ni uspela!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Ni omrežja</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Napaka pri pridobivanju URL-ja za prenos različice!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Podatkov o posodobitvi ni bilo mogoče pridobiti</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Leča čitalnika je umazana, obrnite se na nadrejenega!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Test ni pravilno vstavljen ali pa je leča čitalnika umazana. Test vstavite znova; če se sporočilo ponovi, se obrnite na nadrejenega!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Nastavitve LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Vrata LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serijska</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Oddaljeni IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Oddaljena vrata</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protokol LIS</translation>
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
        <translation>Naloži v LIS po vsakem testu</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Programje PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Osebna izkaznica</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Spol</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Starost</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Preiskovalec</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Čas tiskanja</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Enota</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Vrsta vzorca</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Ustanova</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Št. izkaznice</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Št. serije</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Čas odvzema</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. območje</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Vsebina izpisa</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Vrata tiskalnika niso odprta: nič ni bilo natisnjeno.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Tiskalnik ni sprejel celotnega izpisa.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspešno</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Datum/čas: </translation>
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
        <translation>Preverjanje: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 črti</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 črte</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 črte</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 črt</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Vrsta testa: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Poročilo o testu</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Cilj C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Prag C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cilj</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Prag (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Izmerjeno</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Čas KK</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Rezultat KK</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Privzeti</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Dejanski</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Prejšnji</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Naslednji</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Vrednost T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Cilj T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Prag T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Vrednost T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Cilj T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Prag T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Ni prejšnjega zapisa</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Prejšnjega zapisa ni bilo mogoče prebrati</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Ni naslednjega zapisa</translation>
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
        <translation>1. potrditev</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. potrditev</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Zavrnjeno</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Izvirnik</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Pozitivna kontrola</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Kontrola živali</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativno</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Šibko pozitivno</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitivno</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neveljavno</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB ključka ni mogoče najti!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Prenos končan</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Vrst testov ni bilo mogoče pridobiti</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referenčno območje</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Št. izdelka (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Trak</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Kartica 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Kartica 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Kartica 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Kartica 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Kartica 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Vrsta vzorca</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Rezultat %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Opomba: več območij ločite s podpičjem (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Napačna številka analita!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Shranjeno</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Shranjevanje ni uspelo</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Želite obnoviti privzeta referenčna območja?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Obnovitev ni uspela</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Št. izk.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Ženska</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID vzorca:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ime:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Spol:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Starost:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Shranjeno</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>L</translation>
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
        <translation>Počisti</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Končano</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Preberi osebno izk.</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Podatki o analitu</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID vzorca:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Št. izk.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Moški</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Ženska</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ime:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Spol:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Starost:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Preiskovalec:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Želite izbrisati %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analit: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Ni podatkov za analit %1, serijo %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Izhod iz načina</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Vnesite skrbniško geslo</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Napačno geslo, vnesite ga znova!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Tovarniški način</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Sistemski čas</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Omrežje</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Opomba: naprava lahko samo greje. Ciljne temperature pod temperaturo okolice ni mogoče natančno vzdrževati!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Trenutni cilj (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Ciljna temp.</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompenzacija</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Ciljna temperatura je zunaj obsega</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura nastavljena</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>L</translation>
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
        <translation>Shrani</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Sistemskega časa ni bilo mogoče nastaviti!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Posodobitev</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O napravi</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Položaji C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Izvozi dnevnik</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Želite obnoviti tovarniške nastavitve?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopiranje logbak.txt ni uspelo!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopiranje log.txt ni uspelo!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopiranje končano!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Shranjevanje vdelane programske opreme ni uspelo, znova jo prenesite!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Nova vdelana programska oprema je prenesena. Želite zdaj znova zagnati napravo in dokončati posodobitev?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Prenos vdelane programske opreme je končan. Želite zdaj namestiti posodobitev? Naprava se bo po namestitvi samodejno znova zagnala.</translation>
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
        <translation>Nastavitve WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Trenutni WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Razpoložljivi WLAN-i</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Osveži</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Povezovanje, počakajte</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Poveži z</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Geslo za %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Napačno geslo!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Povezovanje z </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Svetleje</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Temneje</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Svetlost: raven %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Izberite test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Preberi novo krivuljo</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analita ni bilo mogoče izbrati</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Kako se želite povezati z internetom?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Poveži z ethernetnim kablom</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Za zdaj preskoči</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Izberite želeni način izvoza</translation>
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
        <translation>Prekliči</translation>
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
        <translation>Presledek</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Vračalka</translation>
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
        <translation>Zapri</translation>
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
        <translation>Zapri</translation>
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
        <translation>V redu</translation>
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
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorca</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sinhronizirano:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Rezultati testov</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Prejšnja stran</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Naslednja stran</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativno</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitivno</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Šibko pozitivno</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neveljavno</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Izvoz podatkov končan!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Napaka pri izvozu podatkov!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Izberite podatke za izvoz</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Vsi podatki</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Izberi podatke</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ni podatkov!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Napačno geslo!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Ali res želite izbrisati zapise?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Zapisi izbrisani!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Brisanje zapisov ni uspelo!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Zapisi testov</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Zaženi test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Prijava zdaj </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Na tej stopnji je priporočen preverjalni test. Pred testom pripravite termometer in preverjalni trak. Preverjalne teste zaženete v nastavitvah.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Napačno geslo!</translation>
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
        <translation>Čas za odziv je potekel, poskusite znova!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Zahteva ni uspela, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Napaka komunikacije vmesnika</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Prejeti podatki niso v zapisu JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Napaka oblike prejetih podatkov JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token ni niz</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Napaka oblike prejetih podatkov JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Napaka oblike prejetih podatkov JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Napaka oblike prejetih podatkov JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Napaka oblike prejetih podatkov JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Napaka oblike prejetih podatkov JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Napaka oblike prejetih podatkov JSON: id ni celo število</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Napaka oblike prejetih podatkov JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Napaka pri prijavi, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Napaka pri prijavi</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Napaka pri pridobivanju podatkov o uporabniku, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Podatkov o uporabniku ni bilo mogoče pridobiti</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Vrst testov ni bilo mogoče pridobiti, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Vrst testov ni bilo mogoče pridobiti</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Napaka oblike prejetih podatkov JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analiti lokacije niso shranjeni</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Podatkov o lokaciji ni bilo mogoče pridobiti, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Podatkov o lokaciji ni bilo mogoče pridobiti</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Podatkov o posodobitvi ni bilo mogoče pridobiti, sporočilo o napaki:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Priključite omrežni kabel in poskusite znova</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Omrežna povezava ni uspela!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>odgovor je večji od %1 bajtov</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>strežnik je odgovoril %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>glava odgovora je daljša od %1 bajtov</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>odgovor ni veljaven HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>naslov ni naslov http ali https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>dolžina odgovora ni navedena</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>odgovor je kodiran (%1) in ga ni mogoče prebrati</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Vrstica %1 ni uvožena (ID vzorca %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Ime je predolgo. Vanj gre največ %1 znakov; kitajski, grški ali cirilični znak zasede prostor dveh.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Branje se je ustavilo v vrstici %1: celica %2 je prazna ali ne vsebuje besedila. Ta vrstica in vrstice pod njo niso bile prebrane.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Vrstice pod vrstico %1 niso bile prebrane: naenkrat se prebere največ %2 vrstic podatkov o vzorcih.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Številka izkaznice je predolga. Vanjo gre največ %1 znakov; kitajski, grški ali cirilični znak zasede prostor dveh.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Časovnik mirovanja inkubacije</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Samodejno ustavi gretje, ko se testi ne izvajajo</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 ura</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 ure</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 uri</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 ure</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 ure</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 ure</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 ure</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 ure</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 ur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Čas začetka inkubacije</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Izberite uro, ob kateri inkubator vsak dan začne greti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Dodaj čas</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Nastavitev inkubatorja</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Čas začetka inkubacije</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Časovnik mirovanja inkubacije</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcija „Samo branje“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Termometer vstavite v inkubacijski prostor kasete, kot je opisano v priročniku</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Okvara grelnega modula!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Okvara temperaturnega tipala!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Naprava se segreva na ciljno temperaturo, počakajte nekaj časa in poskusite pozneje!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Odstranite termometer in vstavite preverjalni trak</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Preverjanje internetne povezave</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Čitalnik se sinhronizira z oblakom</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Pridobivanje vrst testov iz oblaka</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Prenašanje, počakajte</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Ali ga res želite označiti kot pozitivno kontrolo?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Označi kot pozitivno kontrolo</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Označi kot kontrolo živali</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Omrežne nastavitve naj spreminja le usposobljeno osebje</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Samodejno pridobi naslov IP</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP naprave</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maska podomrežja</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Privzeti prehod</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Naslov strežnika</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Vrata strežnika</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Shrani</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Vnesite številko strani</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Vnos vsebuje napako, preverite!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Obseg strani je napačno vnesen!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Izberite vrsto testa</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 črti</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 črte</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 črte</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 črt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sinhronizirano:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Zgodovina preverjanj</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Prejšnja stran</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Naslednja stran</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval testov</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odčitek</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Opomba</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspešno</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Izvoz podatkov končan!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Napaka pri izvozu podatkov!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ni podatkov!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Odstranite termometer in vstavite standardno kaseto s 5 črtami</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Zaženi test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Vstavite standardno kaseto s 5 črtami</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Preverjalni test poteka!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Napaka motorja, znova zaženite!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Pravilno vstavite test!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Rezultati preverjalnega testa</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Za uspešen preverjalni test morata biti temperatura in preverjanje znotraj zahtevanih mej. &#x2028;&#x2028;Čitalnik mora biti za vsako testno črto znotraj zahtevanega razmerja 1,0&#xa0;±&#xa0;0,1, temperatura pa znotraj ±&#xa0;2,0 stopinje.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Komentiraj</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Rezultati preverjalnega testa</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Neuspešno preverjanje pomeni, da inkubator ali skener ne deluje v skladu s specifikacijami. Obrnite se na nadrejenega.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Uspešno preverjanje potrjuje, da inkubator in skener delujeta v skladu s specifikacijami.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum in čas:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Stanje nalaganja:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Odčitek:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Natisni rezultat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Pol. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Dej. pol. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Vrednost CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Vrednost T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Preverjanje uspešno</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Preverjanje neuspešno</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 črti</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 črte</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 črte</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 črt</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspešno</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinhronizirano</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ni sinhronizirano</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Pripravljeno za začetek testa</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubacija in branje</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Samo branje</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operater:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID vzorca:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubacija in branje</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Zaženi test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Pripravljeno za ponovno branje</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Poravnajte testni trak in znova preberite test</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Preberi</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Pripravljeno za potrditveni test</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Pripravljeno za drugi potrditveni test</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Pripravite nov inkubiran testni vzorec</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Pripravite nov testni vzorec</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Nanesite mleko na kaseto in kaseto v celoti vstavite v čitalnik</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Napaka motorja, znova zaženite!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Poteka serijski test!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Okvara grelnega modula!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Okvara temperaturnega tipala!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Regulacija temperature ni vklopljena. Jo želite vklopiti?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skeniranje kode QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Kode QR ni mogoče prebrati. Kaseto v celoti vstavite v čitalnik.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Koda QR na kaseti je bila že uporabljena. Vstavite novo kaseto.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Izbrana vrsta testa se ne ujema s kodo QR na kaseti.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Pravilno vstavite test!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Zaženi potrditveni test</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Zaženi drugi potrditveni test</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Zaženi nov test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Vstavljena kaseta je bila že inkubirana. Test samo preberite.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubacija %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaseta je bila odstranjena, znova zaženite test.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Test poteka!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Želite preklicati test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Ciljna temperatura: %1, še ni dosežena, počakajte...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skeniranje kode QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Za zdaj preskoči</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Za nadaljevanje skenirajte kodo QR</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Za nadaljevanje skenirajte kodo QR </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>novo inkubiranega vzorca</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Koda QR je že skenirana</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analit se ne ujema!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skeniranje kode QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Kode QR ni mogoče prebrati. Kaseto v celoti vstavite v čitalnik.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Koda QR na kaseti je bila že uporabljena. Vstavite novo kaseto.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Izbrana vrsta testa se ne ujema s kodo QR na kaseti.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Nanesite mleko na kaseto&#x2028;in kaseto v celoti vstavite v čitalnik</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Skenirajte ali ročno vnesite ID operaterja</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Skenirajte ali ročno vnesite podatke o testu</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operaterja</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorca</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Načrt preverjalnih testov</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Vnesite število testov med dvema preverjanjema</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Število testov</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Zaženi preverjanje zdaj</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Zgodovina preverjanj</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Vnos vsebuje napako, preverite!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Število testov ne sme biti manjše ali enako nič!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Uspešno shranjeno!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Preverjalni test je priporočljiv vsaj enkrat na mesec. Pred testom pripravite termometer in standardno kaseto.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Svetlost zaslona</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Temneje</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Svetleje</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Svetlosti zaslona ni bilo mogoče spremeniti.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Izberi podatke</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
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
        <translation>Izberite serijo</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Številka serije:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analita ni bilo mogoče izbrati</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Izberite datum</translation>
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
        <translation>Izberite različice testov</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Izbiro lahko kadar koli pozneje spremenite</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Dodaj novo vrsto testa</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>Uvoz %1 uspešen</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Uvoz ni uspel!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Napaka oblike kode QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 je že na voljo</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Napaka pri uvozu %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Pridobivanje razpoložljivih vrst testov!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Dodajte novo vrsto testa tako, da skenirate kodo QR, priloženo v kompletu testov.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Angleščina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemščina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francoščina</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalščina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruščina</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španščina</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turščina</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaščina</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabščina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poljščina</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grščina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italijanščina</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finščina</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litovščina</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonščina</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Madžarščina</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romunščina</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenščina</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danščina</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanščina</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinščina</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hrvaščina</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srbščina</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bolgarščina</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonščina</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedščina</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Švicarska nemščina</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Izberite želeni jezik</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Posodobi jezike z USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Sprememba jezika zahteva ponovni zagon. Želite nadaljevati?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Datoteke jezikovnega paketa ni mogoče najti!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Napaka pri uvozu jezikovnega paketa!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Jezik je uvožen, za dokončanje posodobitve znova zaženite napravo!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Izberite vrsto vzorca</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Najprej dokončajte nov test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Izberite povezavo Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Išči</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Povezovanje, počakajte</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Poveži z</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Geslo Wi-Fi za %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Neveljavno geslo!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Povezovanje z </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Povezava Wi-Fi ni uspela, preverite geslo</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Geslo Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Napačno geslo!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Povezovanje z </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Izberi jezik</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Izberi vrste testov</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Preverjalni test</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Poveži z internetom</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Nastavitev tiskalnika</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Nastavitev kode QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Nastavitev komentarjev</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Nastavitev ID vzorca</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Nastavitev ID operaterja</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Nastavitev inkubatorja</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Nastavitev mikrostikala</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvok</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; čas</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Svetlost zaslona</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Oblak Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Posodobitve programske opreme</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O napravi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Napačno geslo!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Želite omogočiti tiskanje?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Želite omogočiti komentarje?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Želite omogočiti skeniranje kod QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Želite omogočiti izvoz podatkov v LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Želite omogočiti ID vzorca?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Želite omogočiti ID operaterja?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Želite omogočiti inkubator?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Želite omogočiti mikrostikalo?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcija „Samo branje“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>To lahko kadar koli pozneje spremenite v nastavitvah.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ne zdaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Vklop: med testiranjem boste videli možnosti „Samo branje“ in „Inkubacija in branje“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Izklop: med testiranjem boste videli samo možnost „Inkubacija in branje“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Vklop</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Izklop</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Prijava v oblak Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Napačno uporabniško ime ali geslo, poskusite znova</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Za zdaj preskoči</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odjava</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ni omrežja</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Ali se res želite odjaviti?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Ali res želite preskočiti ta korak?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Internetna povezava zagotavlja, da je namizni čitalnik posodobljen in varen. To lahko kadar koli pozneje spremenite v nastavitvah.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Da, za zdaj preskoči</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Želim se povezati z internetom</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Če preskočite prijavo, čitalnik ostane brez zaščite. Ali res želite nadaljevati?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Da, preskoči</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Namesti zdaj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čakanje...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Prenašanje...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Posodobitev programske opreme lahko izbriše podatke v čitalniku. Najprej varnostno kopirajte podatke.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Iskanje posodobitev programske opreme</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Posodobitev programske opreme</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Znova vzpostavite internetno povezavo</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Na voljo je nova različica. Želite prikazati posodobitev?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>V napravi je že nameščena najnovejša programska oprema, v oblaku ni novejše različice.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Slaba omrežna povezava, časovna omejitev je potekla! Želite nadaljevati ali preklicati prenos?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Prenos ni končan. Ga želite ustaviti?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Vseeno
posodobi</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Glasnost</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Izklop</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Vklop</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Preverjanje temperature</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Ročno vnesite temperaturo, prikazano na zunanjem termometru</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Izmerjena temperatura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Vnos vsebuje napako, preverite!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Preden vnesete prikazano temperaturo, počakajte, da se temperatura na zunanjem termometru ustali. To lahko traja 1-2 minuti.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Prejmi</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Počisti podatke</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Meja integrala</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Učinkovitost gretja</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Regulacijski pas</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Pošiljanje ni uspelo, pošljite znova.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Prejeto</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Komentiraj</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum in čas:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Uporabnik:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operater:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID vzorca:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Stanje nalaganja:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Opomba:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Številka serije:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Koncentracija:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Označi kot pozitivno kontrolo</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Znova preberi test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ni sinhronizirano</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinhronizirano</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test je negativen</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test je pozitiven</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test je neveljaven</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test je šibko pozitiven</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Zaženi drugi potrditveni test</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Natisni rezultat</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Zaženi nov test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Zaženi potrditveni test</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Označi kot</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Test se še ni v celoti razvil in potrebuje dodatno inkubacijo. Rezultati bodo kmalu prikazani.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Test je neveljaven. Za nadaljnja navodila se obrnite na nadrejenega.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Ali se res želite vrniti, ne da bi dokončali potrjevanje?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Ali res želite test označiti kot eno od naslednjega?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Rezultat natisnjen</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Nastavitev datuma in časa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Sistemskega časa ni bilo mogoče nastaviti!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Posodobitev programa</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Posodobi program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Omrežna posodobitev</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Posod. zač. zaslon</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Ponovni zagon</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Nazaj</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Posodobi BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Posodobi os X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Posodobi os Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Posodobi temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB ključka ni mogoče najti, vstavite ga in poskusite znova...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Mape Update ni mogoče najti...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Posodabljanje BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Nameščanje posodobitve, ne izklapljajte naprave!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Posodobitev končana!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Posodabljanje BIN, počakajte...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Novega programa ni mogoče najti!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Napaka oblike datoteke BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiranje novega programa ni uspelo!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Posodabljanje programa, počakajte...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Paket posodobitve se ne ujema!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopiranje programa, počakajte...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program kopiran</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Za dokončanje posodobitve znova zaženite napravo...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Posodabljanje začetnega zaslona, počakajte...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Posodabljanje začetnega zaslona, počakajte...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Datoteke začetnega zaslona ni mogoče najti!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Posodobitev začetnega zaslona ni uspela!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Začetni zaslon posodobljen!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Priprava na ponovni zagon, počakajte...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Plošča se ni odzvala na posodobitev vdelane programske opreme.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB ključka ni mogoče najti, preverite, ali je vstavljen, in poskusite znova...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Mape Update ni mogoče najti...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Paket posodobitve se ne ujema!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Napaka oblike datoteke BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Napaka pri kopiranju datoteke BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paketa ni mogoče najti. Preverite, ali je paket tar v mapi Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiranje novega programa ni uspelo!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Želite zdaj znova zagnati napravo in dokončati posodobitev?
Da preprečite izgubo podatkov, pred ponovnim zagonom izvozite zapise testov.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Posodobitve programske opreme</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Posodobitev z USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Omrežna posodobitev</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tovarniška ponastavitev</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Posodobitev programske opreme lahko izbriše podatke v čitalniku. Najprej varnostno kopirajte podatke.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Vseeno
posodobi</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Posodabljanje programa, počakajte...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ni omrežja</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Vnesite geslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Napačno geslo!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Zbirke podatkov ni bilo mogoče ponastaviti. Nastavitve so ponastavljene, zapisi testov so ohranjeni.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Priporočeno preverjanje</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Zaženi preverjanje zdaj</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Na tej stopnji je priporočen preverjalni test. Pred testom pripravite termometer in preverjalni trak. Preverjalne teste lahko načrtujete tudi v nastavitvah.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Vnesite geslo povezave Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Napišite komentar k rezultatu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Podatki o testu</translation>
    </message>
</context>
</TS>
