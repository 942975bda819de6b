<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Programos versija:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serijos numeris:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC adresas:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC adresas:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Keisti serijos nr.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Įveskite serijos numerį</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Programos versija:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serijos numeris:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Įveskite mėginio ID</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Laukiantys mėginiai ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Kreivės naujinimas</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Tinklas</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Kuriama sukamojo stalo plokštės atsarginė kopija, palaukite!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Kuriama testo valdymo plokštės atsarginė kopija, palaukite!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Kuriama kanalų plokštės atsarginė kopija, palaukite!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Atkuriama testo valdymo plokštė, palaukite!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Atkuriama sukamojo stalo plokštė, palaukite!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Atkuriama kanalų plokštė, palaukite!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Ryšio klaida, nepavyko sukurti valdymo plokštės 1 parametro kopijos!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Ryšio klaida, nepavyko sukurti valdymo plokštės 2 parametro kopijos!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Ryšio klaida, nepavyko atkurti valdymo plokštės 1 parametro!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Ryšio klaida, nepavyko atkurti valdymo plokštės 2 parametro!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Sukamojo stalo plokštė
atsarginė kopija</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Testo valdymo plokštė
atsarginė kopija</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanalų plokštė
atsarginė kopija</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Sukamojo stalo plokštė
duomenų atkūrimas</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Testo valdymo plokštė
duomenų atkūrimas</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanalų plokštė
duomenų atkūrimas</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Sukurti testo valdymo plokštės atsarginę kopiją?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Kuriama valdymo plokštės 1 parametro kopija…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Atkurti testo valdymo plokštės parametrus?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Pradedamas valdymo plokštės 1 duomenų atkūrimas…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Atkurti sukamojo stalo plokštės parametrus?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Atkurti kanalų plokštės parametrus?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Sukurti sukamojo stalo plokštės atsarginę kopiją?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Pakeisti kanalų plokštę?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Gauti duomenys nėra JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Prastas tinklo ryšys, baigėsi ryšio laikas</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Prisijungimo klaida, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Prisijungimo klaida</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Prisijungimo reikšmėje yra eilutės lūžis</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Per ilgas naudotojo vardas, slaptažodis arba kliento ID</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Klaida gaunant testų tipus!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>JSON duomenų formato klaida: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Klaida gaunant vietos informaciją</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Naujinimo paketo patikra nepavyko, atsisiųskite dar kartą!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Nepavyko atsisiųsti naujinimo paketo, bandykite dar kartą</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>JSON duomenų formato klaida: id nėra sveikasis skaičius</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Naudotojo vardas arba slaptažodis per ilgas prisijungti per Wi-Fi. Kiekviename telpa ne daugiau kaip %1 simbolių; raidė su diakritiniu ženklu ar ne lotyniška skaičiuojama kaip dvi, kinų rašmuo – kaip trys.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>KK informacija: įveskite ranka arba importuokite KK ID kortelę!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Juostelių sk.:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Juostelė:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importuoti ID kortelę</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KK</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Stabdyti KK</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Įrašai</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Pagal T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Pagal T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>KK informacija:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C atskaitos padėtis</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T atskaitos padėtis</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C tikslas</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C slenkstis (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>KK metodas:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Tikslas</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Slenkstis (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>KK rezultatas:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C reikšmė</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T reikšmė</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C reikšmė</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>Vykdoma KK...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>KK rodiklio galiojimas baigėsi!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>KK informacija importuota!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Nėra KK informacijos!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Įstumkite juostelę iki galo!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Vykdomas pavienis testas!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Vykdomas serijinis testas!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Pradėti KK</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Pirmiausia atlikite KK!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Juostelė %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KK sėkminga</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KK nesėkminga, susisiekite su gamintoju!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Nesėkminga: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Atvira juostelė</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kasetė</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Intervalas: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atstatyti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Sena kortelė</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nauja kortelė</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kasetės testas</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Juostelės testas</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neteisinga įvestis, patikrinkite!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Išsaugota!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Pakeitimai neišsaugoti. Vis tiek išeiti?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Atkurti numatytąsias C/T padėtis?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Atkurta!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n linija</numerusform>
            <numerusform>%n linijos</numerusform>
            <numerusform>%n linijų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n linija:</numerusform>
            <numerusform>%n linijos:</numerusform>
            <numerusform>%n linijų:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Nustatyta</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Faktinė</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C reikšmė</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Tikrinama...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Nepavyko išsaugoti testo rezultato!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Nėra pilnos valdymo plokštės parametrų kopijos, atkūrimas atmestas!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN inicijuoti nepavyko!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Nepavyko importuoti ID kortelės, bandykite dar kartą!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Nepavyko sukurti parametrų kopijos, bandykite dar kartą!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Kuriama valdymo plokštės 2 parametro kopija…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametrų kopija sukurta, tęskite plokštės keitimą!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Išsiųsti ir gauti duomenys skiriasi, 1 parametro atkūrimas nepavyko!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Pradedamas valdymo plokštės 2 duomenų atkūrimas…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Valdymo plokštės duomenys atkurti!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Skaitomas ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nėra programinės įrangos atvaizdo, kurį būtų galima siųsti į plokštę.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Programinės įrangos atvaizdas didesnis nei %1 baitų.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Plokštė nustojo atsakinėti atnaujinimo metu.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Plokštė paprašė %1 puslapio iš %2 puslapių atvaizdo.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Nepavyksta nuskaityti programinės įrangos atvaizdo %1 puslapio.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Plokštei nepavyko ištrinti „flash“ atminties.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Plokštė atsiuntė nežinomą užklausą (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Plokštė nebaigė atnaujinimo per %1 s.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Plokštė vis prašė atvaizdo %1 puslapio.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Stiprinimas</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Suderinam.</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT daliklis</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Auksas</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescencija</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. dažnis</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Fazės vėlinimas</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Dažnis</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Laikinė skyra</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantinis taškas</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Lazeris</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Variklio eiga</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Kodo skait. delsa</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Juost. skait. delsa</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Delsos korekcija</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Skenavimo langas</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Šviesos šaltinis 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Šviesos šaltinis 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanalas</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Matavimo taškai</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Gamintojas</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Kodo dažnis</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED delsa</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Vidinė</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Išorinė</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Plokštė</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Juostelė</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Vidinis lazerio kodas</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Veidrodžio 1D kodas</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Veidrodžio 2D kodas</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Laikinės
skyros fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvant.
taškų fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Įrašyti parametrus</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Nuskaityti
parametrus</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluoresc. stiprinimas</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Aukso stiprinimas</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluoresc. suderin.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Aukso suderin.</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Juostelė %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signalo stiprinimas</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Nuskaityti parametrus</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Įrašyti parametrus</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Išeiti</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neteisinga įvestis, patikrinkite!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT padėtis</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT faktinė padėtis</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT reikšmė</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mėginio ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Rodiklis</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data ir laikas</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatoriaus ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Partijos numeris</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Porodiklis</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Negaliojantis</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Vardas</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Eksportuojami duomenys</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Vieta</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatoriaus ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mėginio ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijos numeris</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Laikas&amp;Data</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentaras</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Testo tipas</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Bendras rezultatas</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Medžiaga</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Rezultatas</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Santykis</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Medžiaga</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Rezultatas</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Santykis</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Medžiaga</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Rezultatas</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Santykis</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Medžiaga</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Rezultatas</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Santykis</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Medžiaga</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Rezultatas</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Santykis</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Reikšmė</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_FaktPad</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_FaktPad</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_FaktPad</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_FaktPad</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_FaktPad</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_FaktPad</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Neigiamas</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Teigiamas</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Silpnai teigiamas</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Negaliojantis</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Skaitytuvo serijos nr.</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Skaitytuvo progr. versija</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testų intervalas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Rodmuo</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Linijos intensyvumas</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sėkminga</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nesėkminga</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Senėjimas</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Nustat. konc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Redaguoti</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kreivė</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Eksportuoti duomenis</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autom. testas</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Įkelti į debesį</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Įkelti į LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Autom. mėginio ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Naudotojo funkcijos</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Prietaiso funkcijos</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kortelės padėties tikrinimas</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratorijos režimas</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Kliento nr.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Išsaugoti nepavyko</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkubacijos šildymas</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Vidinio QR kodo režimas</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID per ilgas. Telpa ne daugiau kaip %1 simbolių; kinų, graikų ar kirilicos simbolis užima dviejų simbolių vietą.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Simboliai, kurių įrašas negali išsaugoti: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Baitai, nesudarantys simbolio: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Valdymo simboliai (nerodomi): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Koncentracijos stiprinimas</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Juostelė</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Stiprinimas</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Neteisingas formatas, įveskite iš naujo!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Išsaugoti nepavyko</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Išsaugota</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Atstatyti visų rodiklių stiprinimus į numatytuosius?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Atstatyti visų partijų stiprinimus į numatytuosius?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Atstatyti visų rodiklių referencinius intervalus?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Pastaba: bakstelėkite sąrašą stiprinimui keisti</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Ankstesnis</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Kitas</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importuoti konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Rodiklio nr.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kodo partija</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Rodiklis</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagento partija</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Stiprinimas</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Pastaba: bakstelėkite sąrašą referenciniam intervalui keisti</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Skaitoma nauja kreivė, palaukite...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Ankstesnis</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Kitas</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Rodiklio nr.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kodo partija</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Rodiklis</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagento partija</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Galioja iki</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Pasirinkite rodiklį!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Duomenų saugojimo klaida. Būtina atkurti gamyklinius nustatymus, visi duomenys bus prarasti. Tęsti?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Neigiamas</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Teigiamas</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Kalba importuota, paleiskite iš naujo, kad baigtumėte naujinimą!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kasetė išimta, pradėkite testą iš naujo.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Paruošta, pradėkite testą!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Pavienis testas</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Rodikliai</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Serijinis testas</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Diegiama, palaukite...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperatūros kreivė</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Flash atminties klaida</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Kanalo parametrų saugojimo klaida</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Sugedo matavimo dalis, kreipkitės į servisą</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kanalo duomenų kontrolinė suma neteisinga, konfigūracijos klaida</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanalas neatitinka 1788 gamintojo</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Kanalo parametro reikšmės klaida</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Variklio klaida</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatūros jutiklio gedimas!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Baigėsi matavimo komandos laikas</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Prietaiso klaida</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Nėra ID kortelės!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nėra duomenų!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importuoti nepavyko!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Rodiklis: %1  Partija: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN ryšio klaida: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Šildymo modulio gedimas!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Rodiklis %1-%2 importuotas
 Rodiklis: %3  Partija: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Nepavykusių diegimų iš eilės: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Plokštės programinė įranga %1 neįdiegta: %2 Ji atidėta ir daugiau nebus diegiama.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Jo dydis %1 baitai, o plokštės programinės įrangos dydis – nuo %2 iki %3 baitų.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Plokštės programinė įranga %1 neįdiegta: %2 Ji ištrinta.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Kalbai pakeisti reikia paleisti iš naujo. Tęsti?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Įsiminti slaptažodį</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autom. prisijungimas</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Neteisingas naudotojo vardas arba slaptažodis!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Nepavyko susisiekti su mechanizmu, patikrinkite prietaisą!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID kortelė</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Spausdintuvas</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Skenavimo padėtis</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Lietimas</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Skaityti
asmens kortelę</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Dėmės centravimas</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Padėties jungiklis</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Apkrovos testas</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN siuntimas nepavyko</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Rašomas ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID kortelės klaida: ID kortelė neaptikta</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID kortelės klaida: nėra duomenų</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID kortelės skaitymas/rašymas tvarkingas</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID kortelės skaitymo/rašymo klaida</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Ar norite dabar paleisti prietaisą iš naujo, kad būtų baigtas naujinimas?
Kad neprarastumėte duomenų, prieš paleisdami iš naujo eksportuokite testų įrašus.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ne dabar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Pridėkite naują testo tipą nuskaitydami QR kodą, esantį testų rinkinyje.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Tinklo nustatymai</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC IP adresas</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC prievadas</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Prisijungti nepavyko!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Nėra tinklo</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Klaida gaunant versijos atsisiuntimo URL!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Nepavyko gauti naujinimo informacijos</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Skaitytuvo lęšis nešvarus, kreipkitės į vadovą!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Testas įdėtas netinkamai arba skaitytuvo lęšis nešvarus. Įdėkite testą iš naujo; jei pranešimas pasikartos, kreipkitės į vadovą!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS nustatymai</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS prievadas</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Nuoseklusis</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Nuotolinis IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Nuotolinis prievadas</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS protokolas</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>1 protokolas (1 kanalas)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>2 protokolas</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Įkelti į LIS po kiekvieno testo</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC programa</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Asmens tapatybės kortelė</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>Vardas</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Lytis</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Amžius</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Tyrėjas</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Spausd. laikas</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Vienetas</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Mėginio tipas</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Įstaiga</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Asmens kodas</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Partijos nr.</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Paėmimo laikas</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. intervalas</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Spausdinamas turinys</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Spausdintuvo prievadas neatidarytas: niekas neišspausdinta.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Spausdintuvas nepriėmė viso spaudinio.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sėkminga</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nesėkminga</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Data/laikas: </translation>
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
        <translation>Patikra: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatūra: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linijos</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linijos</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linijos</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linijos</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Testo tipas: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Testo ataskaita</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C tikslas</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C slenkstis (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Tikslas</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Slenkstis (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Išmatuota</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>KK laikas</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>KK rezultatas</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Nustatyta</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Faktinė</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultatas</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Ankstesnis</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Kitas</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T reikšmė</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T tikslas</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T slenkstis (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C reikšmė</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C tikslas</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C slenkstis (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Ankstesnio įrašo nėra</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Nepavyko nuskaityti ankstesnio įrašo</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Kito įrašo nėra</translation>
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
        <translation>1-as patvirtinimas</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2-as patvirtinimas</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Atmesta</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originalas</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Teigiama kontrolė</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Gyvūno kontrolė</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Neigiamas</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Silpnai teigiamas</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Teigiamas</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Negaliojantis</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB atmintinė nerasta!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Atsisiuntimas baigtas</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nepavyko gauti testų tipų</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referencinis intervalas</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Produkto nr. (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Rezultatai</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Juostelė</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Kortelė 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Kortelė 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Kortelė 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Kortelė 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Kortelė 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Mėginio tipas</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Rezultatas %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Pastaba: kelis intervalus atskirkite kabliataškiu (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Numatytieji</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Neteisingas rodiklio numeris!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Išsaugota</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Išsaugoti nepavyko</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Atkurti numatytuosius referencinius intervalus?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Atkurti nepavyko</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Asmens kodas:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Vyras</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Moteris</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Mėginio ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Vardas:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Lytis:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Amžius:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Išsaugota</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>M</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Mėn</translation>
    </message>
    <message>
        <source>天</source>
        <translation>D</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Atlikta</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Skaityti tapatybės kortelę</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Rodiklio informacija</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Mėginio ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Asmens kodas:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Vyras</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Moteris</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Vardas:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Lytis:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Amžius:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Tyrėjas:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Ištrinti %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Rodiklis: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Nėra rodiklio %1, partijos %2 duomenų</translation>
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
        <translation>Funkcijos</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Išeiti iš režimo</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Įveskite administratoriaus slaptažodį</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Neteisingas slaptažodis, įveskite iš naujo!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Gamyklinis režimas</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Tinklas</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Pastaba: prietaisas gali tik šildyti. Tikslas, žemesnis už aplinkos temperatūrą, negali būti tiksliai palaikomas!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Dabartinis tikslas (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Tikslas</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensacija</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nustatyti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Tikslinė temperatūra už intervalo ribų</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatūra nustatyta</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>M</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Mėn</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Nepavyko nustatyti sistemos laiko!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Naujinimas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T padėtys</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Eksp. žurnalą</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Atkurti gamyklinius nustatymus?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Nepavyko nukopijuoti logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Nepavyko nukopijuoti log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopijavimas baigtas!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Nepavyko išsaugoti programinės aparatinės įrangos, atsisiųskite dar kartą!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Nauja programinė aparatinė įranga atsisiųsta. Paleisti prietaisą iš naujo dabar, kad būtų baigtas naujinimas?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Programinės aparatinės įrangos atsisiuntimas baigtas, ar norite įdiegti naujinimą dabar? Baigus diegti prietaisas bus automatiškai paleistas iš naujo.</translation>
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
        <translation>WLAN nustatymai</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Dabartinis WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Galimi WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Jungiamasi, palaukite</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Prisijungti prie</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Slaptažodis tinklui %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Neteisingas slaptažodis!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Jungiamasi prie </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Šviesiau</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Tamsiau</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Ryškumas: lygis %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Pasirinkite testą</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Skaityti naują kreivę</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Nepavyko pasirinkti rodiklio</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Kaip norite prisijungti prie interneto?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Prisijungti Ethernet kabeliu</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Kol kas praleisti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Pasirinkite eksportavimo būdą</translation>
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
        <translation>Atšaukti</translation>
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
        <translation>Tarpas</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Trinti atgal</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Įvesti</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Uždaryti</translation>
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
        <translation>Uždaryti</translation>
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
        <translation>Gerai</translation>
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
        <translation>Data/laikas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Rezultatai</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mėginio ID</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sinchr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testų rezultatai</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Ankst. psl.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Kitas psl.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Neigiamas</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Teigiamas</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Silpnai teigiamas</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Negaliojantis</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Duomenys eksportuoti!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Duomenų eksportavimo klaida!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Pasirinkite eksportuojamus duomenis</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Visi duomenys</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Pasirinkti duomenis</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nėra duomenų!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Įveskite slaptažodį</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Neteisingas slaptažodis!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Ar tikrai norite ištrinti įrašą?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Įrašas ištrintas!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Nepavyko ištrinti įrašo!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Testų įrašai</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Atlikti testą</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Prisijungti dabar </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Šiuo etapu rekomenduojamas patikros testas. Prieš testą pasiruoškite termometrą ir patikros juostelę. Patikros testus galite pradėti nustatymuose.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Įveskite slaptažodį</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Neteisingas slaptažodis!</translation>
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
        <translation>Baigėsi atsakymo laikas, bandykite dar kartą!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Užklausa nepavyko, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Sąsajos ryšio klaida</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Gauti duomenys nėra JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>JSON duomenų formato klaida</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token nėra eilutė</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>JSON duomenų formato klaida: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>JSON duomenų formato klaida: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>JSON duomenų formato klaida: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>JSON duomenų formato klaida: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>JSON duomenų formato klaida!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>JSON duomenų formato klaida: id nėra sveikasis skaičius</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>JSON duomenų formato klaida: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Prisijungimo klaida, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Prisijungimo klaida</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Klaida gaunant naudotojo informaciją, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Nepavyko gauti naudotojo informacijos</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Nepavyko gauti testų tipų, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nepavyko gauti testų tipų</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>JSON duomenų formato klaida: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Vietos rodikliai neišsaugoti</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Nepavyko gauti vietos informacijos, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Nepavyko gauti vietos informacijos</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Nepavyko gauti naujinimo informacijos, klaidos pranešimas:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Prijunkite tinklo kabelį ir bandykite dar kartą</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Prisijungti prie tinklo nepavyko!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>atsakymas didesnis nei %1 baitų</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serveris atsakė %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>atsakymo antraštė ilgesnė nei %1 baitų</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>atsakymas nėra galiojantis HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adresas nėra http ar https adresas</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>atsakymo ilgis nenurodytas</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>atsakymas užkoduotas (%1) ir negali būti perskaitytas</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>%1 eilutė neimportuota (mėginio ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Vardas per ilgas. Telpa ne daugiau kaip %1 simbolių; kinų, graikų ar kirilicos simbolis užima dviejų simbolių vietą.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Skaitymas sustojo ties %1 eilute: langelis %2 tuščias arba jame nėra teksto. Nei ši eilutė, nei žemiau esančios eilutės nebuvo nuskaitytos.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Eilutės žemiau %1 eilutės nebuvo nuskaitytos: vienu kartu nuskaitoma ne daugiau kaip %2 mėginių informacijos eilučių.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Asmens kodas per ilgas. Telpa ne daugiau kaip %1 simbolių; kinų, graikų ar kirilicos simbolis užima dviejų simbolių vietą.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubacijos miego laikmatis</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Automatiškai išjungti šildymą, kai neatliekami testai</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 valanda</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 valandos</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 valandos</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 valandos</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 valandos</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 valandos</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 valandos</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 valandos</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 valandos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubacijos pradžios laikas</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Pasirinkite laiką, kada inkubatorius kasdien pradeda šildyti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Pridėti laiką</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Inkubatoriaus nustatymai</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubacijos pradžios laikas</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubacijos miego laikmatis</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcija „Tik skaityti“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Įdėkite termometrą į kasečių inkubacijos zoną, kaip nurodyta vadove</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Šildymo modulio gedimas!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatūros jutiklio gedimas!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Prietaisas kaista iki tikslinės temperatūros, palaukite ir vėliau bandykite dar kartą!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Išimkite termometrą ir įdėkite patikros juostelę</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Tikrinamas interneto ryšys</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Skaitytuvas sinchronizuojamas su debesiu</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Gaunami testų tipai iš debesies</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Atsisiunčiama, palaukite</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Ar tikrai norite pažymėti tai kaip teigiamą kontrolę?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Pažymėti kaip teigiamą kontrolę</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Pažymėti kaip gyvūno kontrolę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Tinklo nustatymus turėtų keisti tik kvalifikuoti darbuotojai</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Gauti IP adresą automatiškai</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Prietaiso IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Potinklio kaukė</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Numatytasis šliuzas</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Serverio adresas</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Serverio prievadas</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Išsaugoti</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Įveskite puslapio numerį</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Įvestyje yra klaida, patikrinkite!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Neteisingai įvestas puslapių intervalas!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Pasirinkite testo tipą</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linijos</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linijos</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linijos</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linijos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sinchr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Patikrų istorija</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Ankst. psl.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Kitas psl.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/laikas</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testų intervalas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatūra</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Rodmuo</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sėkminga</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nesėkminga</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Duomenys eksportuoti!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Duomenų eksportavimo klaida!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nėra duomenų!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Išimkite termometrą ir įdėkite standartinę kasetę su 5 linijomis</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Pradėti testą</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Įdėkite standartinę kasetę su 5 linijomis</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Vykdomas patikros testas!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Variklio klaida, paleiskite iš naujo!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Įdėkite testą teisingai!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Patikros testo rezultatai</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Kad patikra būtų sėkminga, temperatūra ir rodmenys turi būti nustatytų ribų. &#x2028;&#x2028;Kiekvienos testo linijos santykis turi būti intervale 1,0&#xa0;±&#xa0;0,1, o temperatūra neturi nukrypti daugiau kaip ±&#xa0;2,0 laipsnio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Komentuoti</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Patikros testo rezultatai</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Nesėkminga patikra rodo, kad inkubatorius arba skeneris neveikia pagal specifikacijas. Kreipkitės į vadovą.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Sėkminga patikra patvirtina, kad inkubatorius ir skeneris veikia pagal specifikacijas.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data ir laikas:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Įkėlimo būsena:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatūra:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Rodmuo:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Spausdinti rezultatą</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT padėtis</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT faktinė padėtis</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT reikšmė</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C reikšmė</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Patikra sėkminga</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Patikra nesėkminga</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linijos</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linijos</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linijos</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linijos</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sėkminga</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nesėkminga</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinchronizuota</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesinchronizuota</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Pasiruošta pradėti testą</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubuoti ir skaityti</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Tik skaityti</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Testas:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatorius:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Mėginio ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubuoti ir skaityti</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Pradėti testą</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Pasiruošta pakartotiniam skaitymui</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Pataisykite testo juostelę ir nuskaitykite testą iš naujo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Skaityti</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Pasiruošta patvirtinamajam testui</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Pasiruošta antrajam patvirtinamajam testui</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Paruoškite naują inkubuotą mėginį</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Paruoškite naują mėginį</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Užlašinkite pieno ant kasetės ir įstumkite kasetę į skaitytuvą iki galo</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Variklio klaida, paleiskite iš naujo!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Vykdomas serijinis testas!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Šildymo modulio gedimas!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatūros jutiklio gedimas!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Temperatūros valdymas neįjungtas. Ar įjungti temperatūros valdymą?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skenuojamas QR kodas</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Nepavyksta nuskaityti QR kodo. Įstumkite kasetę į skaitytuvą iki galo.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasetės QR kodas jau buvo panaudotas. Įdėkite naują kasetę.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Pasirinktas testo tipas neatitinka kasetės QR kodo.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Įdėkite testą teisingai!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Atlikti patvirtinamąjį testą</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Atlikti antrąjį patvirtinamąjį testą</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Atlikti naują testą</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Įdėta kasetė jau buvo inkubuota. Tęskite tik testo skaitymą.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubuojama %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kasetė išimta, pradėkite testą iš naujo.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Tikrinama!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Atšaukti testą?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Tikslinė temperatūra: %1 dar nepasiekta, palaukite...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skenuojamas QR kodas</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Kol kas praleisti</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Nuskaitykite QR kodą, kad tęstumėte</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Norėdami tęsti, nuskaitykite naujai inkubuoto </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>mėginio QR kodą</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR kodas jau nuskaitytas</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Rodiklis nesutampa!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skenuojamas QR kodas</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Nuskaityti</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Nepavyksta nuskaityti QR kodo. Įstumkite kasetę į skaitytuvą iki galo.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasetės QR kodas jau buvo panaudotas. Įdėkite naują kasetę.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Pasirinktas testo tipas neatitinka kasetės QR kodo.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Užlašinkite pieno ant kasetės&#x2028;ir įstumkite kasetę į skaitytuvą iki galo</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Nuskaitykite arba įveskite operatoriaus ID</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Nuskaitykite arba įveskite testo informaciją</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatoriaus ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mėginio ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Planuoti patikros testą</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Įveskite, kiek testų norite atlikti tarp patikrų</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Testų skaičius</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Pradėti patikrą dabar</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Patikrų istorija</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Įvestyje yra klaida, patikrinkite!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Testų skaičius negali būti mažesnis už nulį ar jam lygus!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Sėkmingai išsaugota!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Patikros testą rekomenduojama atlikti bent kartą per mėnesį. Prieš testą pasiruoškite termometrą ir standartinę kasetę.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Ekrano ryškumas</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Mažiau ryšku</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Ryškiau</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Nepavyko pakeisti ekrano ryškumo.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Pasirinkti duomenis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nuo</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Iki</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testas</translation>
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
        <translation>Pasirinkite partiją</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Partijos numeris:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Nepavyko pasirinkti rodiklio</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Pasirinkite datą</translation>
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
        <translation>Pasirinkite testų variantus</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Pasirinkimą visada galėsite pakeisti vėliau</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Pridėti naują testo tipą</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 sėkmingai importuotas</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importuoti nepavyko!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR kodo formato klaida!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 jau yra</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>%1 importavimo klaida!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Gaunami galimi testų tipai!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Pridėkite naują testo tipą nuskaitydami QR kodą, esantį testų rinkinyje.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Anglų</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Vokiečių</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Prancūzų</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalų</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusų</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ispanų</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkų</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakų</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabų</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lenkų</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Graikų</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italų</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomių</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lietuvių</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estų</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Vengrų</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunų</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovėnų</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danų</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanų</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainiečių</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatų</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbų</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarų</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonų</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedų</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Šveicarijos vokiečių</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Pasirinkite kalbą</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Atnaujinti kalbas iš USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Kalbai pakeisti reikia paleisti iš naujo. Tęsti?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Kalbos paketo failas nerastas!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Kalbos paketo importavimo klaida!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Kalba importuota, paleiskite iš naujo, kad baigtumėte naujinimą!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Pasirinkite mėginio tipą</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Pirmiausia atlikite naują testą</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Pasirinkite Wi-Fi ryšį.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Jungiamasi, palaukite</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Prisijungti prie</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi slaptažodis tinklui %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Netinkamas slaptažodis!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Jungiamasi prie </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Nepavyko prisijungti prie Wi-Fi, patikrinkite slaptažodį</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi slaptažodis</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Neteisingas slaptažodis!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Jungiamasi prie </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Pasirinkti kalbą</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Pasirinkti testų tipus</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Patikros testas</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Prisijungti prie interneto</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Spausdintuvo sąranka</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR kodo sąranka</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Komentarų sąranka</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Mėginio ID sąranka</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Operatoriaus ID sąranka</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubatoriaus sąranka</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikrojungiklio sąranka</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; laikas</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Ekrano ryškumas</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ debesis</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Programinės įrangos naujiniai</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Įveskite slaptažodį</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Neteisingas slaptažodis!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Ar norite įjungti spausdinimą?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Ar norite įjungti komentarus?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Ar norite įjungti QR kodo nuskaitymą?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Ar norite įjungti duomenų eksportą į LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Ar norite įjungti mėginio ID?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Ar norite įjungti operatoriaus ID?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Ar norite įjungti inkubatorių?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Ar norite įjungti mikrojungiklį?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcija „Tik skaityti“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Tai visada galėsite pakeisti vėliau nustatymuose.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ne dabar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Įjungta: testuojant matysite parinktis „Tik skaityti“ ir „Inkubuoti ir skaityti“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Išjungta: testuojant matysite tik parinktį „Inkubuoti ir skaityti“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Įjungta</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Išjungta</translation>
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
        <translation>Prisijunkite prie Vellumix™ debesies</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Naudotojo vardas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Neteisingas naudotojo vardas arba slaptažodis, bandykite dar kartą</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Kol kas praleisti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Atsijungti</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nėra tinklo</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Ar tikrai norite atsijungti?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Ar tikrai norite praleisti šį veiksmą?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Interneto ryšys užtikrina, kad skaitytuvas būtų atnaujintas ir saugus. Tai visada galėsite pakeisti vėliau nustatymuose.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Taip, kol kas praleisti</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Prisijungti prie interneto</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Praleidus prisijungimą, skaitytuvas liks neapsaugotas. Ar tikrai norite tęsti?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Taip, praleisti</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Įdiegti dabar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Laukiama...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Atsisiunčiama...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Programinės įrangos naujinimas gali ištrinti skaitytuvo duomenis. Pirmiausia sukurkite atsarginę kopiją.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Ieškoma naujo programinės įrangos naujinimo</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Programinės įrangos naujinimas</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Iš naujo užmegzkite interneto ryšį</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Rasta nauja versija, ar norite peržiūrėti naujinimą?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Prietaise jau įdiegta naujausia programinė įranga, o debesyje naujesnės versijos nėra.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Prastas tinklo ryšys, baigėsi laikas! Tęsti ar atšaukti atsisiuntimą?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Atsisiuntimas nebaigtas. Ar norite sustabdyti atsisiuntimą?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Vis tiek
atnaujinti</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Garsumas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Išjungta</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Įjungta</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Temperatūros patikra</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Ranka įveskite išorinio termometro rodomą temperatūrą</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Išmatuota temperatūra</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Įvestyje yra klaida, patikrinkite!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Prieš įvesdami rodomą temperatūrą, įsitikinkite, kad išorinio termometro temperatūra nusistovėjo. Tai gali užtrukti 1-2 minutes.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Gauti</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Siųsti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Išvalyti duomenis</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integralo riba</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Šildymo efekt.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Reguliavimo juosta</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Siųsti nepavyko, siųskite dar kartą.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Gauta</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Komentuoti</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data ir laikas:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Naudotojas:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatorius:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Mėginio ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Įkėlimo būsena:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Pastaba:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Partijos numeris:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Koncentracija:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Pažymėti kaip teigiamą kontrolę</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Skaityti iš naujo</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesinchronizuota</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinchronizuota</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Testas neigiamas</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Testas teigiamas</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Testas negaliojantis</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Testas silpnai teigiamas</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Atlikti antrąjį patvirtinamąjį testą</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Spausdinti rezultatą</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Atlikti naują testą</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Atlikti patvirtinamąjį testą</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Pažymėti kaip</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Testas dar nevisiškai išsivystė, reikia papildomos inkubacijos. Rezultatai netrukus bus parodyti.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Testas negaliojantis. Dėl tolesnių nurodymų kreipkitės į vadovą.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Ar tikrai norite grįžti nebaigę patvirtinimo eigos?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Ar tikrai norite pažymėti testą vienu iš šių?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Rezultatas išspausdintas</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Datos ir laiko sąranka</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Nepavyko nustatyti sistemos laiko!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Programos naujinimas</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Atnaujinti programą</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Tinklo naujinimas</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Atnaujinti užsklandą</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Paleisti iš naujo</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Atnauj. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Atnaujinti X ašį</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Atnaujinti Y ašį</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Atnaujinti temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB atmintinė nerasta, įdėkite ją ir bandykite dar kartą...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Aplankas Update nerastas...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>BIN naujinimas: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Diegiamas naujinimas, neišjunkite prietaiso!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Naujinimas baigtas!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Atnaujinamas BIN, palaukite...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nauja programa nerasta!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN failo formato klaida!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Nepavyko nukopijuoti naujos programos!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Atnaujinama programa, palaukite...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Naujinimo paketas netinka!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopijuojama programa, palaukite...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programa nukopijuota</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Paleiskite prietaisą iš naujo, kad baigtumėte naujinimą...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Atnaujinama užsklanda, palaukite...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Atnaujinama užsklanda, palaukite...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Užsklandos failas nerastas!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Nepavyko atnaujinti užsklandos!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Užsklanda atnaujinta!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Ruošiamasi paleisti iš naujo, palaukite...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Plokštė neatsakė į programinės įrangos atnaujinimą.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB atmintinė nerasta, įsitikinkite, kad ji įdėta, ir bandykite dar kartą...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Aplankas Update nerastas...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Naujinimo paketas netinka!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN failo formato klaida!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>BIN failo kopijavimo klaida!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paketas nerastas. Patikrinkite, ar tar paketas yra aplanke Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Nepavyko nukopijuoti naujos programos!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Ar norite dabar paleisti prietaisą iš naujo, kad būtų baigtas naujinimas?
Kad neprarastumėte duomenų, prieš paleisdami iš naujo eksportuokite testų įrašus.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Programinės įrangos naujiniai</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB naujinimas</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Tinklo naujinimas</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Gamyklinis atkūrimas</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Programinės įrangos naujinimas gali ištrinti skaitytuvo duomenis. Pirmiausia sukurkite atsarginę kopiją.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Vis tiek
atnaujinti</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Atnaujinama programa, palaukite...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nėra tinklo</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Įveskite slaptažodį</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Neteisingas slaptažodis!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Duomenų bazės atkurti nepavyko. Nustatymai atkurti, testų įrašai išsaugoti.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Rekomenduojama patikra</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Pradėti patikrą dabar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Praleisti</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Šiuo etapu rekomenduojamas patikros testas. Prieš testą pasiruoškite termometrą ir patikros juostelę. Patikros testus taip pat galite suplanuoti nustatymuose.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Įveskite Wi-Fi ryšio slaptažodį</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Parašykite komentarą apie rezultatą</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testo informacija</translation>
    </message>
</context>
</TS>
