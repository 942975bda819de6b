<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Tarkvara versioon:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seerianumber:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC-aadress:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC-aadress:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Muuda seerianr</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Sisestage seerianumber</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Tarkvara versioon:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Seerianumber:</translation>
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
        <translation>Sisestage proovi ID</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Ootel proovid ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Kõvera uuendus</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Võrk</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Pöördlaua plaadi varundamine, palun oodake!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Testi juhtplaadi varundamine, palun oodake!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Kanaliplaadi varundamine, palun oodake!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Testi juhtplaadi taastamine, palun oodake!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Pöördlaua plaadi taastamine, palun oodake!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Kanaliplaadi taastamine, palun oodake!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Sideviga, testi juhtplaadi parameetri 1 varundamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Sideviga, testi juhtplaadi parameetri 2 varundamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Sideviga, testi juhtplaadi parameetri 1 taastamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Sideviga, testi juhtplaadi parameetri 2 taastamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Pöördlaua plaat
andmete varundus</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Testi juhtplaat
andmete varundus</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanaliplaat
andmete varundus</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Pöördlaua plaat
andmete taastamine</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Testi juhtplaat
andmete taastamine</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanaliplaat
andmete taastamine</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Kas varundada testi juhtplaat?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Testi juhtplaadi parameetri 1 varundamine…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Kas taastada testi juhtplaadi parameetrid?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Testi juhtplaadi andmete 1 taastamine algab…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Kas taastada pöördlaua plaadi parameetrid?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Kas taastada kanaliplaadi parameetrid?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Kas varundada pöördlaua plaat?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Kas vahetada kanaliplaat?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Saadud andmed ei ole JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Halb võrguühendus, ühenduse ajalõpp</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Sisselogimise viga, veateade:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Sisselogimise viga</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Sisselogimise väärtus sisaldab reavahetust</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Kasutajanimi, parool või kliendi ID on liiga pikk</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Viga testitüüpide hankimisel!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Saadud JSON-andmete vorming on vale: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Viga asukoha teabe hankimisel</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Uuenduspaketi kontroll ebaõnnestus, laadige uuesti alla!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Uuenduspaketi allalaadimine ebaõnnestus, proovige uuesti</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Saadud JSON-andmete vorming on vale: id ei ole täisarv</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Kasutajanimi või parool on Wi-Fi kaudu sisselogimiseks liiga pikk. Kumbki mahutab kuni %1 märki; diakriitikuga või mitteladina täht loeb kahena, hiina märk kolmena.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QC teave: sisestage käsitsi või importige QC ID-kaart!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Ribasid:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Riba:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Impordi ID-kaart</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Peata QC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Kirjed</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Prindi</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>T/C järgi</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>T järgi</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>QC teave:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C viiteasend</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T viiteasend</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C sihtväärtus</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C lävi (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QC meetod:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Sihtväärtus</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Lävi (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QC tulemus:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C väärtus</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T väärtus</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C väärtus</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QC käib...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>QC näitaja on aegunud!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QC teave imporditud!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>QC teave puudub!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Lükake riba lõpuni sisse!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Üksiktest käib!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Seeriatest käib!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Alusta QC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Tehke esmalt QC!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Riba %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QC läbitud</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QC ebaõnnestus, võtke ühendust tootjaga!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Ebaõnnestus: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Paljas riba</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kassett</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Vahemik: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Lähtesta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Vana kaart</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Uus kaart</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kassetitest</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Ribatest</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Vigane sisend, kontrollige!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Salvestatud!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Muudatused on salvestamata. Kas väljuda ikkagi?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Kas taastada C/T vaikeasendid?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Taastatud!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n joon</numerusform>
            <numerusform>%n joont</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n joon:</numerusform>
            <numerusform>%n joont:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Eelseatud</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Tegelik</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Tulemus</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C väärtus</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testimine...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Testi tulemuse salvestamine ebaõnnestus!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Testi juhtplaadi parameetrite täielik varukoopia puudub, taastamisest keelduti!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN-i lähtestamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>ID-kaardi import ebaõnnestus, proovige uuesti!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Parameetrite varundamine ebaõnnestus, proovige uuesti!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Testi juhtplaadi parameetri 2 varundamine…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parameetrid varundatud, jätkake plaadi vahetamisega!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Saadetud ja vastuvõetud andmed erinevad, parameetri 1 taastamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Testi juhtplaadi andmete 2 taastamine algab…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Testi juhtplaadi andmed taastatud!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>ID lugemine: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Plaadile saatmiseks pole püsivara tõmmist.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Püsivara tõmmis on suurem kui %1 baiti.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Plaat lakkas uuenduse ajal vastamast.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Plaat küsis %2-leheküljelise tõmmise lehekülge %1.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Püsivara tõmmise lehekülge %1 ei saa lugeda.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Plaat ei saanud oma välkmälu kustutada.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Plaat saatis tundmatu päringu (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Plaat ei lõpetanud uuendust %1 sekundi jooksul.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Plaat küsis ikka ja jälle tõmmise lehekülge %1.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Võimendus</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Ühtlus</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT jagaja</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Kuld</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorestsents</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. sag.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Faasinihe</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Sagedus</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Ajalahutus</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantpunkt</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Mootori käik</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Koodi skann. viide</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Riba skann. viide</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Viite peenhäälestus</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Skannimisaken</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Valgusallikas 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Valgusallikas 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Mõõtepunktid</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Tootja</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Koodi sagedus</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED viide</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Sisemine</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Välimine</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Plaat</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Riba</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Sisemine laserkood</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Peegli 1D-kood</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Peegli 2D-kood</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Ajalahutusega
fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvantpunkt-fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Kirjuta
parameetrid</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Loe parameetrid</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Välju</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluorestsentsi võimendus</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Kulla võimendus</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluor. ühtlus</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Kulla ühtlus</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Riba %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signaali võimendus</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Loe parameetrid</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Kirjuta parameetrid</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Välju</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Vigane sisend, kontrollige!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT asend</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT tegelik asend</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT väärtus</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proovi ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Näitaja</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Kuupäev ja kellaaeg</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operaatori ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Partii number</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Alamnäitaja</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konts.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulemus</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Kehtetu</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Andmete eksport</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Asukoht</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operaatori ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proovi ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seerianumber</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Aeg&amp;Kuupäev</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Märge</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentaar</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Testi tüüp</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Üldtulemus</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Aine</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Tulemus</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Suhe</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Aine</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Tulemus</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Suhe</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Aine</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Tulemus</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Suhe</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Aine</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Tulemus</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Suhe</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Aine</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Tulemus</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Suhe</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Väärtus</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_TegAsend</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_TegAsend</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_TegAsend</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_TegAsend</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_TegAsend</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_TegAsend</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivne</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivne</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Nõrgalt positiivne</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Kehtetu</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Lugeja seerianr</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Lugeja tarkvara versioon</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testide intervall</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Näit</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Joone intensiivsus</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Õnnestus</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ebaõnnestus</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Vanandus</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Eelseatud konts.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kõver</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Ekspordi andmed</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Automaattest</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Laadi pilve</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Laadi LIS-i</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Autom. proovi ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Kasutaja funktsioonid</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Seadme funktsioonid</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kaardi asendi kontroll</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laborirežiim</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Kliendi nr</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvestamine ebaõnnestus</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkubatsiooni kuumutus</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Sisemise QR-koodi režiim</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID on liiga pikk. Mahub kõige rohkem %1 märki; hiina, kreeka või kirillitsa märk võtab kahe märgi koha.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Märgid, mida kirje ei saa säilitada: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Baidid, mis ei moodusta märki: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Juhtmärgid (ei ole nähtavad): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Kontsentratsiooni võimendus</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Riba</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Võimendus</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Vale vorming, sisestage uuesti!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvestamine ebaõnnestus</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvestatud</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Kas lähtestada kõigi näitajate võimendused?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Kas lähtestada kõigi partiide võimendused?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Kas lähtestada kõigi näitajate referentsvahemikud?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Märkus: võimenduse muutmiseks puudutage loendit</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Eelmine</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Järgmine</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Impordi konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Näitaja nr</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Koodi partii</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Näitaja nimi</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagendi partii</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Võimendus</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Märkus: referentsvahemiku muutmiseks puudutage loendit</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Uue kõvera lugemine, palun oodake...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Eelmine</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Järgmine</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Hülga</translation>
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
        <translation>Näitaja nr</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Koodi partii</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Näitaja nimi</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagendi partii</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Aegumiskuupäev</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Valige näitaja!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Andmete salvestamise viga. Vaja on tehaseseadete taastamist ja kõik andmed lähevad kaotsi. Kas jätkata?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatiivne</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positiivne</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Keel imporditud, uuenduse lõpetamiseks taaskäivitage!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassett eemaldati, alustage testi uuesti.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Valmis, alustage testi!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Üksiktest</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Näitajad</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Seeriatest</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installimine, palun oodake...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperatuurikõver</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Välkmälu viga</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Kanali parameetrite salvestusviga</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Tuvastusosa on rikkis, võtke ühendust hooldusega</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kanali andmete kontrollsumma vale, konfiguratsiooniviga</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanal ei sobi tootjaga 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Kanali parameetri väärtuse viga</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Mootori viga</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatuuriandur on rikkis!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Mõõtekäsu ajalõpp</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Seadme viga</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>ID-kaarti pole!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Andmed puuduvad!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import ebaõnnestus!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Näitaja: %1  Partii: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN-side viga: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Kuumutusmoodul on rikkis!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Näitaja %1-%2 imporditud
 Näitaja: %3  Partii: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Paigaldus ebaõnnestus %1 käivitusel järjest.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Plaadi püsivara %1 jäi paigaldamata: %2 See pandi kõrvale ja seda enam ei paigaldata.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Selle suurus on %1 baiti, plaadi püsivara suurus on %2 kuni %3 baiti.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Plaadi püsivara %1 jäi paigaldamata: %2 See kustutati.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Keele muutmiseks on vaja taaskäivitust. Kas jätkata?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Jäta parool meelde</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autom. sisselogimine</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Vale kasutajanimi või parool!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Side mehhanismiga ebaõnnestus, kontrollige seadet!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-kaart</translation>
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
        <translation>Skannimisasend</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Puude</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Loe isiku-
tunnistust</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Laigu tsentreerimine</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Asendilüliti</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Koormustest</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN-i saatmine ebaõnnestus</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>ID kirjutamine: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID-kaardi viga: ID-kaarti ei tuvastatud</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID-kaardi viga: andmed puuduvad</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID-kaardi lugemine/kirjutamine OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID-kaardi lugemise/kirjutamise viga</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Kas soovite uuenduse lõpetamiseks seadme kohe taaskäivitada?
Andmete kaotuse vältimiseks eksportige enne taaskäivitust testikirjed.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Mitte praegu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lisage uus testi tüüp, skannides testikomplektis oleva QR-koodi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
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
        <translation>Võrguseaded</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Arvuti IP-aadress</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Arvuti port</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Ühendamine ebaõnnestus!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Võrk puudub</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Viga versiooni allalaadimise URL-i hankimisel!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Uuenduse teabe hankimine ebaõnnestus</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Lugeja lääts on määrdunud, võtke ühendust juhiga!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Test ei ole õigesti sisestatud või on lugeja lääts määrdunud. Sisestage test uuesti; kui teade kordub, võtke ühendust juhiga!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS-i seaded</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS-i port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Jadaport</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Kaug-IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Kaugport</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS-i protokoll</translation>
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
        <translation>Laadi pärast iga testi LIS-i</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Arvutitarkvara</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Isikutunnistus</translation>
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
        <translation>Nimi</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sugu</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vanus</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Testija</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Printimise aeg</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Ühik</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Proovi tüüp</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Asutus</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Isikukood</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Partii nr</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Proovivõtu aeg</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. vahemik</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Prinditav sisu</translation>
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
        <translation>Printeri port ei ole avatud: midagi ei prinditud.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Printer ei võtnud kogu väljaprinti vastu.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Õnnestus</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ebaõnnestus</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Kuupäev/kellaaeg: </translation>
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
        <translation>Verifitseerimine: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatuur: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 joont</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 joont</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 joont</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 joont</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Testi tüüp: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Testiaruanne</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C sihtväärtus</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C lävi (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Sihtväärtus</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Lävi (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Mõõdetud</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>QC aeg</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>QC tulemus</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Eelseatud</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Tegelik</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Tulemus</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Eelmine</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Järgmine</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T väärtus</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T sihtväärtus</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T lävi (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C väärtus</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C sihtväärtus</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C lävi (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Eelmist kirjet pole</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Eelmist kirjet ei õnnestunud lugeda</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Järgmist kirjet pole</translation>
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
        <translation>1. kinnitus</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. kinnitus</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Tagasi lükatud</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Algne</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Positiivne kontroll</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Looma kontroll</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivne</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Nõrgalt positiivne</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivne</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Kehtetu</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-mälupulka ei leitud!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Allalaadimine lõpetatud</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Testitüüpide hankimine ebaõnnestus</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referentsvahemik</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Toote nr (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Tulemusi</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Riba</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Kaart 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Kaart 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Kaart 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Kaart 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Kaart 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Proovi tüüp</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Tulemus %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Märkus: eraldage mitu vahemikku semikooloniga (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Vale näitaja number!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvestatud</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvestamine ebaõnnestus</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Kas taastada vaikimisi referentsvahemikud?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Taastamine ebaõnnestus</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Isikukood:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mees</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Naine</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Proovi ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sugu:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Vanus:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Salvestatud</translation>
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
        <translation>K</translation>
    </message>
    <message>
        <source>天</source>
        <translation>P</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Loe isikutunnistust</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Näitaja teave</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Proovi ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Isikukood:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mees</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Naine</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sugu:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Vanus:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Testija:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Kas kustutada %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Näitaja: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Näitaja %1, partii %2 andmed puuduvad</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Süsteem</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funktsioonid</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Välju režiimist</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Sisestage administraatori parool</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Vale parool, sisestage uuesti!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Tehaserežiim</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Süsteemi aeg</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Võrk</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Märkus: seade saab ainult kütta. Ümbritsevast temperatuurist madalamat sihtväärtust ei saa täpselt hoida!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Praegune siht (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Siht</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensatsioon</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Määra</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Sihttemperatuur on vahemikust väljas</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatuur määratud</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Aeg</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <translation>K</translation>
    </message>
    <message>
        <source>D</source>
        <translation>P</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Süsteemi aja määramine ebaõnnestus!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Uuenda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T asendid</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Ekspordi logi</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Kas taastada tehaseseaded?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>logbak.txt kopeerimine ebaõnnestus!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>log.txt kopeerimine ebaõnnestus!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopeerimine lõpetatud!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Püsivara salvestamine ebaõnnestus, laadige see uuesti alla!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Uus püsivara on alla laaditud. Kas taaskäivitada seade uuenduse lõpetamiseks kohe?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Püsivara allalaadimine on lõpetatud, kas soovite uuenduse kohe installida? Seade taaskäivitub pärast installimist automaatselt.</translation>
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
        <translation>WLAN-i seaded</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Praegune WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Saadaval WLAN-id</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Ühenda</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Katkesta ühendus</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Ühendamine, palun oodake</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Ühenda võrguga</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Võrgu %1 parool</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Vale parool!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Ühendamine võrguga </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Heledam</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Tumedam</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Heledus: tase %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Valige test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Loe uus kõver</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Näitajat ei saanud valida</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Kuidas soovite internetiga ühenduse luua?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Ühenda Etherneti kaabliga</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Jäta praegu vahele</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Valige ekspordi viis</translation>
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
        <translation>Tühista</translation>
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
        <translation>Tühik</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Tagasilüke</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Sisesta</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Sulge</translation>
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
        <translation>Sulge</translation>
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
        <translation>Kuupäev/aeg</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Tulemused</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proovi ID</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Märge</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sünkr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testitulemused</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Eelmine lk</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Järgmine lk</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivne</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivne</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Nõrgalt positiivne</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Kehtetu</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Andmete eksport lõpetatud!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Andmete ekspordi viga!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Valige eksporditavad andmed</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Kõik andmed</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Vali andmed</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Andmed puuduvad!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Sisestage parool</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Vale parool!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Kas soovite kirje kindlasti kustutada?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Kirje kustutatud!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Kirje kustutamine ebaõnnestus!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Testikirjed</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Alusta testi</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Logi kohe sisse </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Selles etapis on soovitatav teha verifitseerimistest. Enne testi hoidke käepärast termomeeter ja verifitseerimisriba. Verifitseerimisteste saate alustada seadetes.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Sisestage parool</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Vale parool!</translation>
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
        <translation>Vastuse ajalõpp, proovige uuesti!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Päring ebaõnnestus, veateade:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Liidese sideviga</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Saadud andmed ei ole JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Saadud JSON-andmete vorming on vale</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token ei ole string</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Saadud JSON-andmete vorming on vale: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Saadud JSON-andmete vorming on vale: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Saadud JSON-andmete vorming on vale: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Saadud JSON-andmete vorming on vale: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Saadud JSON-andmete vorming on vale!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Saadud JSON-andmete vorming on vale: id ei ole täisarv</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Saadud JSON-andmete vorming on vale: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Sisselogimise viga, veateade:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Sisselogimise viga</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Viga kasutaja teabe hankimisel, veateade:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Kasutaja teabe hankimine ebaõnnestus</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Testitüüpide hankimine ebaõnnestus, veateade:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Testitüüpide hankimine ebaõnnestus</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Saadud JSON-andmete vorming on vale: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Asukoha näitajaid ei salvestatud</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Asukoha teabe hankimine ebaõnnestus, veateade:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Asukoha teabe hankimine ebaõnnestus</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Uuenduse teabe hankimine ebaõnnestus, veateade:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Ühendage võrgukaabel ja proovige uuesti</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Võrguühendus ebaõnnestus!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>vastus on suurem kui %1 baiti</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server vastas %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>vastuse päis on pikem kui %1 baiti</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>vastus ei ole kehtiv HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>aadress ei ole http- ega https-aadress</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>vastuse pikkust pole märgitud</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>vastus on kodeeritud (%1) ja seda ei saa lugeda</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Rida %1 jäi importimata (proovi ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Nimi on liiga pikk. Mahub kõige rohkem %1 märki; hiina, kreeka või kirillitsa märk võtab kahe märgi koha.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Lugemine peatus real %1: lahter %2 on tühi või ei sisalda teksti. Seda rida ega selle all olevaid ridu ei loetud.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Reast %1 allpool olevaid ridu ei loetud: korraga loetakse kõige rohkem %2 rida proovide teavet.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Isikukood on liiga pikk. Mahub kõige rohkem %1 märki; hiina, kreeka või kirillitsa märk võtab kahe märgi koha.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubatsiooni unetaimer</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Peata kuumutus automaatselt, kui teste ei tehta</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 tund</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 tundi</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 tundi</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 tundi</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 tundi</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 tundi</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 tundi</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 tundi</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 tundi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubatsiooni algusaeg</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Valige aeg, millal inkubaator igal päeval kütma hakkab</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eemalda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Lisa aeg</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Inkubaatori seadistus</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubatsiooni algusaeg</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubatsiooni unetaimer</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funktsioon „Ainult lugemine“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Asetage termomeeter kasseti inkubatsioonialasse, nagu juhendis kirjeldatud</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Kuumutusmoodul on rikkis!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatuuriandur on rikkis!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Seade soojeneb sihttemperatuurini, oodake veidi ja proovige hiljem uuesti!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Eemaldage termomeeter ja sisestage verifitseerimisriba</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Internetiühenduse kontrollimine</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Lugeja sünkroonib pilvega</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Testitüüpide kogumine pilvest</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Allalaadimine, palun oodake</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Kas soovite kindlasti märkida selle positiivseks kontrolliks?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Märgi positiivseks kontrolliks</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Märgi looma kontrolliks</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Võrguseadeid tohivad muuta ainult pädevad töötajad</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Hangi IP-aadress automaatselt</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Seadme IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Alamvõrgu mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Vaikelüüs</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Serveri aadress</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Serveri port</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Rakenda</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvesta</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Sisestage lehekülje number</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Sisestus on vigane, kontrollige!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Lehekülgede vahemik on valesti sisestatud!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Valige testi tüüp</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 joont</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 joont</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 joont</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 joont</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sünkr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifitseerimise ajalugu</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Eelmine lk</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Järgmine lk</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Kuupäev/aeg</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testide intervall</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Näit</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Märge</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Õnnestus</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ebaõnnestus</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Andmete eksport lõpetatud!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Andmete ekspordi viga!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Andmed puuduvad!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Eemaldage termomeeter ja sisestage 5 joonega standardkassett</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Alusta testi</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Sisestage 5 joonega standardkassett</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Verifitseerimistest käib!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Mootori viga, taaskäivitage!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Sisestage test õigesti!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Verifitseerimistesti tulemused</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Eduka verifitseerimise jaoks peavad temperatuur ja näit olema nõutud piirides. &#x2028;&#x2028;Iga testjoone suhe peab olema vahemikus 1,0&#xa0;±&#xa0;0,1 ja temperatuur peab jääma ±&#xa0;2,0 kraadi piiresse.</translation>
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
        <translation>Kommenteeri</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Verifitseerimistesti tulemused</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Ebaõnnestunud verifitseerimine näitab, et inkubaator või skanner ei tööta nõuetekohaselt. Võtke ühendust juhendajaga.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Edukas verifitseerimine kinnitab, et nii inkubaator kui ka skanner töötavad nõuetekohaselt.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Aeg:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Saatmine:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatuur:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Näit:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Prindi tulemus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT asend</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT tegelik asend</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT väärtus</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C väärtus</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verifitseerimine õnnestus</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verifitseerimine ebaõnnestus</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 joont</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 joont</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 joont</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 joont</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Õnnestus</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ebaõnnestus</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sünkroonitud</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Sünkroonimata</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Valmis testi alustama</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubeeri ja loe</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Ainult lugemine</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operaator:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Proovi ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubeeri ja loe</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Alusta testi</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Valmis testi uuesti lugema</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Kohendage testriba ja lugege test uuesti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Loe</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Valmis kinnitustestiks</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Valmis teiseks kinnitustestiks</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Valmistage ette uus inkubeeritud proov</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Valmistage ette uus proov</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Kandke piim kassetile ja lükake kassett täielikult lugejasse</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Mootori viga, taaskäivitage!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Seeriatest käib!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Kuumutusmoodul on rikkis!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatuuriandur on rikkis!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Temperatuuri juhtimine ei ole sisse lülitatud, kas lülitada see sisse?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-koodi skannimine</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koodi ei saa lugeda. Veenduge, et kassett on täielikult lugejasse lükatud.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasseti QR-koodi on juba kasutatud. Sisestage uus kassett.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Valitud testi tüüp ei vasta kasseti QR-koodile.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Sisestage test õigesti!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Tee kinnitustest</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Tee teine kinnitustest</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Tee uus test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Sisestatud kassett on juba inkubeeritud. Jätkake ainult testi lugemisega.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubeerimine %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassett eemaldati, alustage testi uuesti.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Testimine!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Kas tühistada test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Sihttemperatuur %1 pole veel saavutatud, palun oodake...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-koodi skannimine</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Jäta praegu vahele</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Jätkamiseks skannige QR-kood</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Jätkamiseks skannige äsja inkubeeritud </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>proovi QR-kood</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-kood on juba skannitud</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Näitaja ei sobi!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-koodi skannimine</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanni</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koodi ei saa lugeda. Veenduge, et kassett on täielikult lugejasse lükatud.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasseti QR-koodi on juba kasutatud. Sisestage uus kassett.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Valitud testi tüüp ei vasta kasseti QR-koodile.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Kandke piim kassetile&#x2028;ja lükake kassett täielikult lugejasse</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Skannige või sisestage operaatori ID</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Skannige või sisestage käsitsi testi andmed</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operaatori ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proovi ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Verifitseerimistesti ajakava</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Sisestage, mitu testi soovite kahe verifitseerimise vahel teha</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Testide arv</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Alusta verifitseerimist</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifitseerimise ajalugu</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Sisestus on vigane, kontrollige!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Testide arv ei saa olla null ega väiksem!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Salvestamine õnnestus!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Verifitseerimistest on soovitatav teha vähemalt kord kuus. Enne testi hoidke käepärast termomeeter ja standardkassett.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Ekraani heledus</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Vähem heledust</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Rohkem heledust</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Ekraani heledust ei õnnestunud muuta.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Vali andmed</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alates</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Kuni</translation>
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
        <translation>Valige partii</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Partii number:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Näitajat ei saanud valida</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Valige kuupäev</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>kuupäev:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Valige testi variandid</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Valikut saate alati hiljem muuta</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Lisa uus testi tüüp</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 imporditi edukalt</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import ebaõnnestus!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR-koodi vormingu viga!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 on juba saadaval</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>%1 importimise viga!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Saadaolevate testitüüpide hankimine!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lisage uus testi tüüp, skannides testikomplektis oleva QR-koodi.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Inglise</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Prantsuse</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Vene</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hispaania</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türgi</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaki</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Araabia</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poola</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreeka</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Itaalia</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Soome</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Leedu</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Eesti</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungari</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeenia</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Taani</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albaania</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Horvaadi</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaaria</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedoonia</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Rootsi</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Šveitsisaksa</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Valige eelistatud keel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Uuenda keeli USB-lt</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Keele muutmiseks on vaja taaskäivitust. Kas jätkata?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Keelepaketi faili ei leitud!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Keelepaketi importimise viga!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Keel imporditud, uuenduse lõpetamiseks taaskäivitage!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Valige proovi tüüp</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Lõpetage esmalt uus test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Valige Wi-Fi-ühendus.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Ühendatud</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Ühendamine, palun oodake</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Ühenda võrguga</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Võrgu %1 Wi-Fi parool</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Kehtetu parool!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Ühendamine võrguga </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi-ühendus ebaõnnestus, kontrollige parooli</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi parool</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Vale parool!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Ühendamine võrguga </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Vali keel</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Vali testitüübid</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Verifitseerimistest</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Ühenda internetiga</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printeri seadistus</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR-koodi seadistus</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Kommentaaride seadistus</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Proovi ID seadistus</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Operaatori ID seadistus</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubaatori seadistus</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikrolüliti seadistus</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Heli</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Kuupäev &amp;&amp; kellaaeg</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Ekraani heledus</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ pilv</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Tarkvarauuendused</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Sisestage parool</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Vale parool!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Kas soovite printimise lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Kas soovite kommenteerimise lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Kas soovite QR-koodi skannimise lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Kas soovite andmete ekspordi LIMS-i lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Kas soovite proovi ID lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Kas soovite operaatori ID lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Kas soovite inkubaatori lubada?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Kas soovite mikrolüliti lubada?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funktsioon „Ainult lugemine“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Seda saate alati hiljem seadetes muuta.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Mitte praegu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Sees: testimisel näete valikuid „Ainult lugemine“ ja „Inkubeeri ja loe“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Väljas: testimisel näete ainult valikut „Inkubeeri ja loe“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Sees</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Logi sisse Vellumix™ pilve</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kasutajanimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Vale kasutajanimi või parool, proovige uuesti</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Jäta praegu vahele</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logi välja</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Võrk puudub</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Kas soovite kindlasti välja logida?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Kas soovite selle sammu kindlasti vahele jätta?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Internetiühendus tagab, et lugeja on ajakohane ja turvaline. Seda saate alati hiljem seadetes muuta.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Jah, jäta praegu vahele</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Ühendan internetiga</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Kui jätate sisselogimise vahele, jääb lugeja kaitseta. Kas soovite kindlasti jätkata?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Jah, jäta vahele</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Installi kohe</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Ootamine...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Allalaadimine...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Tarkvarauuendus võib lugejas olevad andmed kustutada. Varundage esmalt oma andmed.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Uue tarkvarauuenduse otsimine</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Tarkvarauuendus</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Looge internetiühendus uuesti</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Leiti uus versioon, kas soovite uuendust vaadata?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Seadmes on juba uusim tarkvara ja pilves uuemat versiooni pole.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Halb võrguühendus, ajalõpp! Kas jätkata või tühistada allalaadimine?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Allalaadimine pole lõpetatud. Kas soovite allalaadimise peatada?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Uuenda
ikkagi</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Helitugevus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Väljas</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Sees</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Temperatuuri kontroll</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Sisestage käsitsi välisel termomeetril kuvatud temperatuur</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Mõõdetud temperatuur</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Sisestus on vigane, kontrollige!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Veenduge, et välise termomeetri temperatuur on stabiliseerunud, enne kui sisestate kuvatud temperatuuri. See võib võtta 1-2 minutit.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Võta vastu</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Saada</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Tühjenda andmed</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integraali piir</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Kuumutuse tõhusus</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Reguleerimis-
riba</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Saatmine ebaõnnestus, saatke uuesti.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Vastu võetud</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Kommenteeri</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Aeg:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kasutaja:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operaator:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Proovi ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Saatmine:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Märge:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Partii number:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Kontsentratsioon:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Märgi positiivseks kontrolliks</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Loe test uuesti</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Sünkroonimata</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sünkroonitud</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test on negatiivne</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test on positiivne</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test on kehtetu</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test on nõrgalt positiivne</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Tee teine kinnitustest</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Prindi tulemus</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Tee uus test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Tee kinnitustest</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Märgi kui</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Test ei ole täielikult välja arenenud ja vajab lisainkubatsiooni. Tulemused kuvatakse peagi.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Test on kehtetu. Edasiste juhiste saamiseks pöörduge oma juhi poole.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Kas soovite kindlasti naasta kinnitusprotsessi lõpetamata?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Kas soovite kindlasti märkida testi ühena järgmistest?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Tulemus prinditud</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Kuupäev ja kellaaeg</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellaaeg</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Süsteemi aja määramine ebaõnnestus!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Programmi uuendus</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Uuenda programmi</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Võrgu-uuendus</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Uuenda avakuva</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Taaskäivita</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Tagasi</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Uuenda BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Uuenda X-telge</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Uuenda Y-telge</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Uuenda temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB-mälupulka ei leitud, sisestage see ja proovige uuesti...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Kausta Update ei leitud...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>BIN-i uuendus: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Uuendust installitakse, ärge lülitage seadet välja!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Uuendus lõpetatud!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>BIN-i uuendamine, palun oodake...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Uut programmi ei leitud!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN-faili vormingu viga!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Uue programmi kopeerimine ebaõnnestus!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Programmi uuendamine, palun oodake...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Uuenduspakett ei sobi!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Programmi kopeerimine, palun oodake...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programm kopeeritud</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Uuenduse lõpetamiseks taaskäivitage seade...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Avakuva uuendamine, palun oodake...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Avakuva uuendamine, palun oodake...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Avakuva faili ei leitud!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Avakuva uuendamine ebaõnnestus!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Avakuva uuendatud!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Taaskäivituse ettevalmistamine, palun oodake...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Plaat ei vastanud püsivara uuendusele.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB-mälupulka ei leitud, veenduge, et see on sisestatud, ja proovige uuesti...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Kausta Update ei leitud...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Uuenduspakett ei sobi!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN-faili vormingu viga!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>BIN-faili kopeerimise viga!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paketti ei leitud. Kontrollige, kas tar-pakett on kaustas Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Uue programmi kopeerimine ebaõnnestus!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Kas soovite uuenduse lõpetamiseks seadme kohe taaskäivitada?
Andmete kaotuse vältimiseks eksportige enne taaskäivitust testikirjed.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Tarkvarauuendused</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB-uuendus</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Võrgu-uuendus</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tehaselähtestus</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Tarkvarauuendus võib lugejas olevad andmed kustutada. Varundage esmalt oma andmed.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Uuenda
ikkagi</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Programmi uuendamine, palun oodake...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Võrk puudub</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Sisestage parool</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Vale parool!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Andmebaasi ei õnnestunud lähtestada. Seaded lähtestati, testikirjed säilitati.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Soovitatav on verifitseerimine</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Alusta verifitseerimist</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Jäta vahele</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Selles etapis on soovitatav teha verifitseerimistest. Enne testi hoidke käepärast termomeeter ja verifitseerimisriba. Verifitseerimisteste saate ajastada ka seadetes.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Sisestage Wi-Fi-ühenduse parool</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Kirjutage tulemuse kohta kommentaar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testi andmed</translation>
    </message>
</context>
</TS>
