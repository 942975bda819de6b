<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Szoftververzió:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC-cím:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC-cím:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Sorozatszám szerk.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Adja meg a sorozatszámot</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Szoftververzió:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Sorozatszám:</translation>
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
        <translation>Adja meg a mintaazonosítót</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Várakozó minták ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Görbefrissítés</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Hálózat</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>A forgótányér-vezérlőpanel mentése folyamatban, várjon!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>A tesztvezérlő panel mentése folyamatban, várjon!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>A csatornapanel mentése folyamatban, várjon!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>A tesztvezérlő panel visszaállítása folyamatban, várjon!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>A forgótányér-vezérlőpanel visszaállítása folyamatban, várjon!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>A csatornapanel visszaállítása folyamatban, várjon!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Kommunikációs hiba, a tesztvezérlő panel 1. paraméterének mentése sikertelen!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Kommunikációs hiba, a tesztvezérlő panel 2. paraméterének mentése sikertelen!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Kommunikációs hiba, a tesztvezérlő panel 1. paraméterének visszaállítása sikertelen!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Kommunikációs hiba, a tesztvezérlő panel 2. paraméterének visszaállítása sikertelen!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Forgótányér-panel
adatmentés</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Tesztvezérlő panel
adatmentés</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Csatornapanel
adatmentés</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Forgótányér-panel
visszaállítás</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Tesztvezérlő panel
visszaállítás</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Csatornapanel
visszaállítás</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Menti a tesztvezérlő panelt?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>A tesztvezérlő panel 1. paraméterének mentése…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Visszaállítja a tesztvezérlő panel paramétereit?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>A tesztvezérlő panel 1. adatainak visszaállítása indul…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Visszaállítja a forgótányér-vezérlőpanel paramétereit?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Visszaállítja a csatornapanel paramétereit?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Menti a forgótányér-vezérlőpanelt?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Kicseréli a csatornapanelt?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>A kapott adat nem JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Gyenge hálózati kapcsolat, időtúllépés</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Bejelentkezési hiba, hibaüzenet:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Bejelentkezési hiba</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Egy bejelentkezési érték sortörést tartalmaz</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Túl hosszú felhasználónév, jelszó vagy kliensazonosító</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Hiba a teszttípusok lekérésekor!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>JSON-formátumhiba a válaszban: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Hiba a telephelyadatok lekérésekor</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>A frissítőcsomag ellenőrzése sikertelen, töltse le újra!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>A frissítőcsomag letöltése sikertelen, próbálja újra</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>JSON-formátumhiba a válaszban: az id nem egész szám</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>A felhasználónév vagy a jelszó túl hosszú a Wi-Fi-n keresztüli bejelentkezéshez. Mindkettő legfeljebb %1 karaktert fogad; az ékezetes vagy nem latin betű kettőnek, a kínai írásjel háromnak számít.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QC-adatok: adja meg kézzel, vagy importáljon QC ID-kártyát!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Csíkok:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Csík:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>ID-kártya import</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>QC leállítása</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Bejegyzések</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>T/C szerint</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>T szerint</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>QC-adatok:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C ref. pozíció</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T ref. pozíció</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C célérték</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C küszöb (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QC-módszer:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Célérték</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Küszöb (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QC-eredmény:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C-érték</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-érték</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-érték</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QC folyamatban...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>A QC-analit lejárt!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QC-adatok importálva!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Nincs QC-adat!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Tolja be teljesen a csíkot!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Egyedi teszt fut!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Sorozatteszt fut!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>QC indítása</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Előbb végezzen QC-t!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>%1. csík </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QC megfelelt</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QC nem felelt meg, forduljon a gyártóhoz!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Nem felelt meg: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Csupasz csík</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kazetta</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Tartomány: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Régi kártya</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Új kártya</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kazettateszt</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Csíkteszt</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Érvénytelen bevitel, ellenőrizze!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Mentve!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>A módosítások nincsenek mentve. Mégis kilép?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Visszaállítja az alapértelmezett C/T pozíciókat?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Visszaállítva!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n vonalas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n vonalas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Beállított</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Tényleges</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-érték</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Tesztelés...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>A teszteredmény mentése sikertelen!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Nincs teljes paramétermentés a tesztvezérlő panelről, a visszaállítás elutasítva!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN-init. sikertelen!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Az ID-kártya importálása sikertelen, próbálja újra!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>A paraméterek mentése sikertelen, próbálja újra!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>A tesztvezérlő panel 2. paraméterének mentése…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Paraméterek mentve, folytassa a panel cseréjével!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>A küldött és fogadott adatok eltérnek, az 1. paraméter visszaállítása sikertelen!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>A tesztvezérlő panel 2. adatainak visszaállítása indul…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>A tesztvezérlő panel adatainak visszaállítása kész!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>ID olvasása: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nincs a panelre küldendő firmware-kép.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>A firmware-kép nagyobb, mint %1 bájt.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>A panel a frissítés közben nem válaszol többé.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>A panel egy %2 oldalas kép %1. oldalát kérte.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>A firmware-kép %1. oldala nem olvasható.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>A panel nem tudta törölni a flash-memóriáját.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>A panel ismeretlen kérést küldött (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>A panel %1 másodpercen belül nem fejezte be a frissítést.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>A panel újra és újra a kép %1. oldalát kérte.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konzisztencia</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT-osztó</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Arany</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluoreszcencia</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. frekv.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Fáziskésés</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Mintavétel</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Időfelbontásos</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantumpont</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Lézer</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Motorút</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Kódolv. késl.</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Csíkolv. késl.</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Késl. finomhang.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Beolv. ablak</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>1. fényforrás</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>2. fényforrás</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Csatorna</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Mintapontok</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Kódfrekvencia</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED késl.</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Külső</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Csík</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Belső lézerkód</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Tükör 1D kód</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Tükör 2D kód</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Időfelb.
fluor.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvantump.
fluor.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Paraméterek írása</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Paraméterek
olvasása</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluor. erősítés</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Arany erősítés</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluor. konzisztencia</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Arany konzisztencia</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>%1. csík</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Jelerősítés</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Paraméterek olvasása</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Paraméterek írása</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Érvénytelen bevitel, ellenőrizze!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT poz.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT valós poz.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-érték</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Kezelőazonosító</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Tételszám</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Alanalit</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Érvénytelen</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Név</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Adatok exportálása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Telephely</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Kezelőazonosító</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Idő&amp;Dátum</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Jelölés</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Teszttípus</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Összesített eredmény</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Anyag</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Eredmény</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Arány</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Anyag</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Eredmény</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Arány</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Anyag</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Eredmény</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Arány</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Anyag</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Eredmény</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Arány</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Anyag</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Eredmény</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Arány</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Érték</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_ValósPoz</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_ValósPoz</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_ValósPoz</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_ValósPoz</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_ValósPoz</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_ValósPoz</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatív</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitív</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Gyengén pozitív</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Érvénytelen</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Leolvasó sorozatszáma</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Leolvasó szoftververziója</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Tesztintervallum</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Mért érték</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Vonalintenzitás</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Tartósteszt</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Előre beáll. konc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Görbe</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Adatexport</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autom. teszt</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Feltöltés a felhőbe</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Feltöltés a LIS-be</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Autom. mintaazon.</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Felhasználói funkciók</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Készülékfunkciók</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kártyapozíció ellenőrzése</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratóriumi mód</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Ügyfélszám</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Mentés sikertelen</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkubálási fűtés</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Belső QR-kód mód</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Az azonosító túl hosszú. Legfeljebb %1 karakter fér el; egy kínai, görög vagy cirill karakter kettő helyét foglalja el.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>A bejegyzés által nem tárolható karakterek: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Karaktert nem alkotó bájtok: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Vezérlőkarakterek (nem láthatók): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Konc. erősítés</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Csík</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Érvénytelen formátum, adja meg újra!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Mentés sikertelen</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Mentve</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Visszaállítja az összes analit erősítését alapértékre?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Visszaállítja az összes tétel erősítését alapértékre?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Visszaállítja az összes analit ref. tartományát alapértékre?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Megj.: az erősítés szerkesztéséhez koppintson a listára</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Alapérték</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Konfig. importálása</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analit sz.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kódtétel</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analit neve</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagenstétel</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Erősítés</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Megj.: a ref. tartomány szerkesztéséhez koppintson a listára</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Új görbe olvasása, várjon...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analit sz.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kódtétel</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analit neve</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagenstétel</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Lejárati dátum</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Válasszon analitot!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Adattárolási hiba. Gyári visszaállítás szükséges, és minden adat elvész. Folytatja?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatív</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitív</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>A nyelv importálva, a frissítés befejezéséhez indítsa újra!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>A kazettát eltávolították, indítsa újra a tesztet.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Kész, indítsa a tesztet!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Egyedi teszt</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analitok</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Sorozatteszt</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Telepítés, várjon...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Hőmérsékletgörbe</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Flash-memória hiba</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Csatornaparaméter-tárolási hiba</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Egy mérőegység meghibásodott, forduljon a szervizhez</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Hibás csatornaadat-ellenőrzőösszeg, konfigurációs hiba</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>A csatorna nem egyezik az 1788 gyártóval</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Hibás csatornaparaméter-érték</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Motorhiba</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Hőmérséklet-érzékelő hiba!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Mintavételi parancs időtúllépése</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Készülékhiba</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Nincs ID-kártya!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nincs adat!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importálás sikertelen!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analit: %1  Tétel: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN kommunikációs hiba: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>A fűtőmodul hibás!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>%1-%2 analit importálva
 Analit: %3  Tétel: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>A telepítés %1 egymást követő indításkor meghiúsult.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>A(z) %1 panel-firmware nem lett telepítve: %2 Félre lett téve, és többé nem lesz telepítve.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Mérete %1 bájt, a panel-firmware mérete %2–%3 bájt.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>A(z) %1 panel-firmware nem lett telepítve: %2 Törölve lett.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>A nyelv módosításához újraindítás szükséges. Folytatja?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Jelszó megjegyzése</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autom. belépés</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Hibás felhasználónév vagy jelszó!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Kommunikációs hiba a mechanikával, ellenőrizze a készüléket!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-kártya</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Nyomtató</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Hőm.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Beolvasási pozíció</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Érintés</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Személyi ig.
olvasása</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Foltcentrálás</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Helyzetkapcsoló</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Terhelési teszt</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN-küldés sikertelen</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>ID írása: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID-kártya hiba: nem észlelhető ID-kártya</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID-kártya hiba: nincs adat</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID-kártya olvasás/írás OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID-kártya olvasási/írási hiba</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Újraindítja most a készüléket a frissítés befejezéséhez?
Az adatvesztés elkerülése érdekében újraindítás előtt exportálja a tesztbejegyzéseket.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Adjon hozzá új teszttípust a tesztkészletben található QR-kód beolvasásával.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Hálózati beállítások</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC IP-címe</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC portja</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Sikertelen csatlakozás!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Nincs hálózat</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Hiba a verzió letöltési URL-jének lekérésekor!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Nem sikerült lekérni a frissítési információkat</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>A leolvasó lencséje szennyezett, forduljon a feletteséhez!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>A teszt nincs megfelelően behelyezve, vagy a leolvasó lencséje szennyezett. Helyezze be újra a tesztet; ha az üzenet ismét megjelenik, forduljon a feletteséhez!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS-beállítások</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS-port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Soros</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Távoli IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Távoli port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS-protokoll</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>1. protokoll (1 csatorna)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>2. protokoll</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Feltöltés a LIS-be minden teszt után</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC-szoftver</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Személyi igazolvány</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Életkor</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Vizsgáló</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Nyomtatás ideje</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Egység</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Mintatípus</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Intézmény</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Igazolványszám</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Tételszám</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Mintavétel ideje</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. tartomány</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Nyomtatási tartalom</translation>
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
        <translation>A nyomtató portja nincs megnyitva: semmi sem lett kinyomtatva.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>A nyomtató nem vette át a teljes nyomatot.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Dátum/idő: </translation>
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
        <translation>Ellenőrzés: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Hőmérséklet: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 vonal</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 vonal</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 vonal</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 vonal</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Teszttípus: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Tesztjelentés</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C célérték</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C küszöb (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Célérték</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Küszöb (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Mért</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>QC ideje</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>QC-eredmény</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Beállított</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Tényleges</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Eredmény</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Előző</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Következő</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-érték</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T célérték</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T küszöb (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-érték</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C célérték</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C küszöb (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Nincs előző bejegyzés</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Az előző bejegyzés nem olvasható</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Nincs következő bejegyzés</translation>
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
        <translation>1. megerősítés</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. megerősítés</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Elutasítva</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Eredeti</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Pozitív kontroll</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Állatkontroll</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatív</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Gyengén pozitív</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitív</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Érvénytelen</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Nem található pendrive!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Letöltés kész</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nem sikerült lekérni a teszttípusokat</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referenciatartomány</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Termékszám (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Csík</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>1. kártya</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>2. kártya</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>3. kártya</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>4. kártya</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>5. kártya</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Mintatípus</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>%1. eredmény</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Megj.: több tartományt pontosvesszővel (;) válasszon el</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Alapérték</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Hibás analitszám!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Mentve</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Mentés sikertelen</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Visszaállítja az alapértelmezett referenciatartományokat?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Visszaállítás sikertelen</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Ig. szám:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Minta ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Életkor:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Mentve</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>É</translation>
    </message>
    <message>
        <source>月</source>
        <translation>H</translation>
    </message>
    <message>
        <source>天</source>
        <translation>N</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Személyi ig. beolvasása</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Analitadatok</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Minta ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Ig. szám:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Életkor:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Vizsgáló:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>%1 törlése?</translation>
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
        <translation>Nincs adat: %1 analit, %2 tétel</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Rendszer</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funkciók</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Kilépés a módból</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Adja meg a rendszergazdai jelszót</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Hibás jelszó, adja meg újra!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Gyári mód</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Rendszeridő</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Hálózat</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Megj.: a készülék csak fűteni tud. A környezeti hőmérséklet alatti célérték nem tartható pontosan!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Aktuális cél (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Célhőm.</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompenzáció</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>A célhőmérséklet tartományon kívül esik</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Hőmérséklet beállítva</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>É</translation>
    </message>
    <message>
        <source>M</source>
        <translation>H</translation>
    </message>
    <message>
        <source>D</source>
        <translation>N</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Nem sikerült beállítani a rendszeridőt!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T pozíciók</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Napló export</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Visszaállítja a gyári beállításokat?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>A logbak.txt másolása sikertelen!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>A log.txt másolása sikertelen!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Másolás kész!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>A firmware tárolása sikertelen, töltse le újra!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Az új firmware letöltve. Újraindítja most a készüléket a frissítés befejezéséhez?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>A firmware letöltése kész. Telepíti most a frissítést? A telepítés befejezése után a készülék automatikusan újraindul.</translation>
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
        <translation>WLAN-beállítások</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Aktuális WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Elérhető WLAN-ok</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Bontás</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Csatlakozás, várjon</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Csatlakozik ehhez:</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>%1 jelszava</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Hibás jelszó!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Csatlakozás ehhez: </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Világosabb</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Sötétebb</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Fényerő: %1. szint</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Válassza ki a tesztet</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Új görbe beolvasása</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Nem sikerült kiválasztani az analitot</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Hogyan szeretne csatlakozni az internethez?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Csatlakozás Ethernet-kábellel</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Kihagyás most</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Válassza ki az exportálás módját</translation>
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
        <translation>Mégse</translation>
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
        <translation>Szóköz</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Visszatörlés</translation>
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
        <translation>Bezárás</translation>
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
        <translation>Bezárás</translation>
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
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Eredmények</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Jelölés</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Szinkronizálva:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Teszteredmények</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatív</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitív</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Gyengén pozitív</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Érvénytelen</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Adatexport kész!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Adatexport hiba!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Exportálandó adatok</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Minden adat</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Adatválasztás</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nincs adat!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Hibás jelszó!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Biztosan törli a bejegyzéseket?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Bejegyzések törölve!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>A bejegyzések törlése sikertelen!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Tesztbejegyzések</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Teszt indítása</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Bejelentkezés most </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Ebben a szakaszban ellenőrző teszt javasolt. A teszt előtt készítsen elő egy hőmérőt és egy ellenőrző csíkot. Az ellenőrző teszteket a beállításokban indíthatja.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Hibás jelszó!</translation>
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
        <translation>Időtúllépés a válasznál, próbálja újra!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>A kérés sikertelen, hibaüzenet:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Interfész-kommunikációs hiba</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>A kapott adat nem JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>JSON-formátumhiba a válaszban</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>Az access_token nem karakterlánc</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>JSON-formátumhiba a válaszban: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>JSON-formátumhiba a válaszban: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>JSON-formátumhiba a válaszban: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>JSON-formátumhiba a válaszban: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>JSON-formátumhiba a válaszban!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>JSON-formátumhiba a válaszban: az id nem egész szám</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>JSON-formátumhiba a válaszban: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Bejelentkezési hiba, hibaüzenet:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Bejelentkezési hiba</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Hiba a felhasználói adatok lekérésekor, hibaüzenet:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Nem sikerült lekérni a felhasználói adatokat</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Nem sikerült lekérni a teszttípusokat, hibaüzenet:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nem sikerült lekérni a teszttípusokat</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>JSON-formátumhiba a válaszban: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>A telephely analitjai nincsenek tárolva</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Nem sikerült lekérni a telephelyadatokat, hibaüzenet:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Nem sikerült lekérni a telephelyadatokat</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Nem sikerült lekérni a frissítési információkat, hibaüzenet:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Csatlakoztassa a hálózati kábelt, és próbálja újra</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Hálózati csatlakozás sikertelen!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>a válasz nagyobb, mint %1 bájt</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>a szerver válasza: %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>a válasz fejléce hosszabb, mint %1 bájt</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>a válasz nem érvényes HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>a cím nem http vagy https cím</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>a válasz hossza nincs megadva</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>a válasz kódolt (%1), és nem olvasható</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>%1. sor nincs importálva (mintaazonosító: %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>A név túl hosszú. Legfeljebb %1 karakter fér el; egy kínai, görög vagy cirill karakter kettő helyét foglalja el.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Az olvasás a(z) %1. sornál leállt: a(z) %2 cella üres vagy nem szöveget tartalmaz. Sem ez a sor, sem az alatta lévő sorok nem lettek beolvasva.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>A(z) %1. sor alatti sorok nem lettek beolvasva: egyszerre legfeljebb %2 sor mintaadat olvasható be.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Az igazolványszám túl hosszú. Legfeljebb %1 karakter fér el; egy kínai, görög vagy cirill karakter kettő helyét foglalja el.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubálás alvásidőzítője</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Fűtés automatikus leállítása, ha nincs tesztelés</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 óra</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 óra</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 óra</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 óra</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 óra</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 óra</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 óra</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 óra</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 óra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubálás kezdési ideje</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Válassza ki, mikor kezdjen naponta fűteni az inkubátor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Új időpont</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Inkubátor beállítása</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubálás kezdési ideje</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubálás alvásidőzítője</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>„Csak olvasás” funkció</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Helyezze a hőmérőt a kazetta inkubálóterébe a kézikönyv szerint</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>A fűtőmodul hibás!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Hőmérséklet-érzékelő hiba!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>A készülék a célhőmérsékletre melegszik, várjon egy kicsit, és próbálja újra később!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Vegye ki a hőmérőt, és helyezze be az ellenőrző csíkot</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Internetkapcsolat ellenőrzése</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>A leolvasó szinkronizál a felhővel</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Teszttípusok lekérése a felhőből</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Letöltés, várjon</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Biztosan pozitív kontrollként jelöli meg?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Jelölés pozitív kontrollként</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Jelölés állatkontrollként</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>A hálózati beállításokat csak szakember módosítsa</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>IP-cím automatikus kérése</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Készülék IP-címe</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Alapértelmezett átjáró</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Szerver címe</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Szerver portja</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Adja meg az oldalszámot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Hibás bevitel, ellenőrizze!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Hibásan megadott oldaltartomány!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Válassza ki a teszttípust</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 vonal</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 vonal</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 vonal</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 vonal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Szinkronizálva:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Ellenőrzési előzmények</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Előző oldal</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Következő oldal</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/idő</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Tesztintervallum</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Mért érték</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Jelölés</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Adatexport kész!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Adatexport hiba!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nincs adat!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Vegye ki a hőmérőt, és helyezze be az 5 vonalas standard kazettát</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Teszt indítása</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Helyezze be az 5 vonalas standard kazettát</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Ellenőrző teszt folyamatban!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorhiba, indítsa újra!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Helyezze be megfelelően a tesztet!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Ellenőrző teszt eredményei</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>A sikeres ellenőrzéshez a hőmérsékletnek és az ellenőrzésnek az előírt határokon belül kell lennie. &#x2028;&#x2028;A leolvasónak minden tesztvonalnál az 1,0&#xa0;±&#xa0;0,1 arány tartományán belül kell lennie, a hőmérsékletnek pedig ±&#xa0;2,0 fokon belül.</translation>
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
        <translation>Új megjegyzés</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Ellenőrző teszt eredményei</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>A sikertelen ellenőrzés azt jelzi, hogy az inkubátor vagy a szkenner nem az előírások szerint működik. Forduljon a feletteséhez.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>A sikeres ellenőrzés igazolja, hogy az inkubátor és a szkenner is az előírások szerint működik.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Dátum és idő:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Feltöltés:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Hőmérséklet:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Mért érték:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Eredmény nyomtatása</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT poz.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT valós poz.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-érték</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-érték</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Ellenőrzés sikeres</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Ellenőrzés sikertelen</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 vonal</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 vonal</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 vonal</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 vonal</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Szinkronizálva</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nem szinkronizált</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Kész a teszt indítására</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubálás és olvasás</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Csak olvasás</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Teszt:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Kezelő:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Minta ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubálás és olvasás</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Teszt indítása</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Kész az újraolvasásra</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Igazítsa meg a tesztcsíkot, és olvassa be újra a tesztet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Olvasás</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Kész a megerősítő tesztre</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Kész a második megerősítő tesztre</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Készítsen elő új inkubált tesztmintát</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Készítsen elő új tesztmintát</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Vigye fel a tejet a kazettára, és tolja be teljesen a kazettát a leolvasóba</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorhiba, indítsa újra!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Sorozatteszt fut!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>A fűtőmodul hibás!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Hőmérséklet-érzékelő hiba!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>A hőmérséklet-szabályozás ki van kapcsolva. Bekapcsolja?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-kód beolvasása</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>A QR-kód nem olvasható. Tolja be teljesen a kazettát a leolvasóba.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>A kazetta QR-kódját már felhasználták. Helyezzen be új kazettát.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>A kiválasztott teszttípus nem egyezik a kazetta QR-kódjával.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Helyezze be megfelelően a tesztet!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Megerősítő teszt indítása</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Második megerősítő teszt indítása</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Új teszt indítása</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>A behelyezett kazettát már inkubálták. Csak olvassa be a tesztet.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubálás %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>A kazettát eltávolították, indítsa újra a tesztet.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Teszt folyamatban!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Megszakítja a tesztet?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Célhőmérséklet: %1, még nincs elérve, várjon...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-kód beolvasása</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Kihagyás most</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>A folytatáshoz olvassa be a QR-kódot</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>A folytatáshoz olvassa be az újonnan </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>inkubált minta QR-kódját</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>A QR-kód már be van olvasva</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Az analit nem egyezik!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-kód beolvasása</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Beolvasás</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>A QR-kód nem olvasható. Tolja be teljesen a kazettát a leolvasóba.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>A kazetta QR-kódját már felhasználták. Helyezzen be új kazettát.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>A kiválasztott teszttípus nem egyezik a kazetta QR-kódjával.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Vigye fel a tejet a kazettára,&#x2028;és tolja be teljesen a kazettát a leolvasóba</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Olvassa be vagy írja be a kezelőazonosítót</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Olvassa be vagy írja be kézzel a teszt adatait</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Kezelőazonosító</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Mintaazonosító</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Ellenőrző teszt ütemezése</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Adja meg, hány tesztet szeretne végezni két ellenőrzés között</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Tesztek száma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Ellenőrzés indítása most</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Ellenőrzési előzmények</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Hibás bevitel, ellenőrizze!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>A tesztek száma nem lehet nulla vagy annál kisebb!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Sikeresen mentve!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Ellenőrző teszt legalább havonta egyszer javasolt. A teszt előtt készítsen elő egy hőmérőt és egy standard kazettát.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Képernyő fényereje</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Sötétebb</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Világosabb</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>A képernyő fényerejét nem sikerült módosítani.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Adatválasztás</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teszt</translation>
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
        <translation>Válassza ki a tételt</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Tételszám:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Nem sikerült kiválasztani az analitot</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Válasszon dátumot</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>dátum:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Válassza ki a tesztváltozatokat</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>A választást később bármikor módosíthatja</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Új teszttípus hozzáadása</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 sikeresen importálva</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Importálás sikertelen!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR-kód formátumhiba!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 már elérhető</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>%1 importálási hiba!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Elérhető teszttípusok lekérése!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Adjon hozzá új teszttípust a tesztkészletben található QR-kód beolvasásával.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Angol</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Német</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugál</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Orosz</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanyol</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Szlovák</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lengyel</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Olasz</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finn</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litván</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Észt</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Magyar</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Román</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Szlovén</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albán</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrán</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Horvát</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Szerb</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bolgár</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedón</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svéd</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Svájci német</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Válassza ki a nyelvet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Nyelvek frissítése USB-ről</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>A nyelv módosításához újraindítás szükséges. Folytatja?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>A nyelvi csomag fájlja nem található!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Nyelvi csomag importálási hiba!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>A nyelv importálva, a frissítés befejezéséhez indítsa újra!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Válassza ki a mintatípust</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Előbb végezzen el egy új tesztet</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Válasszon Wi-Fi-kapcsolatot.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Csatlakozva</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Csatlakozás, várjon</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Csatlakozik ehhez:</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>%1 Wi-Fi-jelszava</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Érvénytelen jelszó!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Csatlakozás ehhez: </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi-csatlakozás sikertelen, ellenőrizze a jelszót</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi-jelszó</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Hibás jelszó!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Csatlakozás ehhez: </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Nyelv kiválasztása</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Teszttípusok kiválasztása</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Ellenőrző teszt</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Csatlakozás az internethez</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Nyomtató beállítása</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR-kód beállítása</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Megjegyzés beállítása</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Mintaazonosító beállítása</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Kezelőazonosító beállítása</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubátor beállítása</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikrokapcsoló beállítása</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Dátum &amp;&amp; idő</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Képernyő fényereje</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ felhő</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Szoftverfrissítések</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Hibás jelszó!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Engedélyezi a nyomtatást?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Engedélyezi a megjegyzéseket?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Engedélyezi a QR-kód beolvasását?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Engedélyezi az adatexportot a LIMS-be?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Engedélyezi a mintaazonosítót?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Engedélyezi a kezelőazonosítót?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Engedélyezi az inkubátort?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Engedélyezi a mikrokapcsolót?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>„Csak olvasás” funkció</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Ezt később bármikor módosíthatja a beállításokban.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Be: teszteléskor a „Csak olvasás” és az „Inkubálás és olvasás” lehetőség is megjelenik</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Ki: teszteléskor csak az „Inkubálás és olvasás” lehetőség jelenik meg</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Bejelentkezés a Vellumix™ felhőbe</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Hibás felhasználónév vagy jelszó, próbálja újra</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Kihagyás most</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nincs hálózat</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Biztosan kijelentkezik?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Biztosan kihagyja ezt a lépést?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Az internetkapcsolat biztosítja, hogy az asztali leolvasó naprakész és biztonságos legyen. Ezt később bármikor módosíthatja a beállításokban.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Igen, most kihagyom</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Csatlakozom az internethez</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Ha kihagyja a bejelentkezést, a leolvasó védelem nélkül marad. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Igen, kihagyom</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Telepítés most</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Várakozás...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Letöltés...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>A szoftverfrissítés törölheti a leolvasón lévő adatokat. Előbb készítsen biztonsági mentést.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Szoftverfrissítés keresése</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Szoftverfrissítés</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Állítsa helyre az internetkapcsolatot</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Új verzió érhető el. Megtekinti a frissítést?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>A készüléken már a legújabb szoftver van telepítve, a felhőben nincs újabb verzió.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Gyenge hálózati kapcsolat, időtúllépés! Folytatja vagy megszakítja a letöltést?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>A letöltés nem fejeződött be. Leállítja a letöltést?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Frissítés
mindenképp</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Be</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Hőmérséklet-ellenőrzés</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Írja be kézzel a külső hőmérőn megjelenő hőmérsékletet</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Mért hőmérséklet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Hibás bevitel, ellenőrizze!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>A megjelenített hőmérséklet beírása előtt várja meg, amíg a külső hőmérőn a hőmérséklet stabilizálódik. Ez 1-2 percig tarthat.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Fogadás</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Adatok törlése</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integrál-
korlát</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Fűtési hatásfok</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Szabályozási sáv</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>A küldés sikertelen, küldje újra.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Fogadva</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Új megjegyzés</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Dátum és idő:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Felhasználó:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Kezelő:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Minta ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Feltöltés:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Jelölés:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Tételszám:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Koncentráció:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Jelölés pozitív kontrollként</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Teszt újraolvasása</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nem szinkronizált</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Szinkronizálva</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>A teszt negatív</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>A teszt pozitív</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>A teszt érvénytelen</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>A teszt gyengén pozitív</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Második megerősítő teszt indítása</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Eredmény nyomtatása</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Új teszt indítása</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Megerősítő teszt indítása</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Megjelölés mint</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>A teszt még nem fejlődött ki teljesen, további inkubálás szükséges. Az eredmények hamarosan megjelennek.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>A teszt érvénytelen. További útmutatásért forduljon a feletteséhez.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Biztosan visszalép a megerősítési folyamat befejezése nélkül?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Biztosan az alábbiak egyikeként jelöli meg a tesztet?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Eredmény kinyomtatva</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Dátum és idő beállítása</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Nem sikerült beállítani a rendszeridőt!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Programfrissítés</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Program frissítése</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Hálózati frissítés</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Indítókép frissítése</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Újraindítás</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>BIN frissítése</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>X tengely frissítése</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Y tengely frissítése</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Hőm. frissítése</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Nem található pendrive, helyezzen be egyet, és próbálja újra...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Az Update mappa nem található...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>BIN frissítése: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>A frissítés telepítése folyamatban, ne kapcsolja ki a készüléket!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Frissítés kész!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>BIN frissítése, várjon...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Az új program nem található!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN-fájlformátum hiba!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Az új program másolása sikertelen!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Program frissítése, várjon...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>A frissítőcsomag nem megfelelő!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Program másolása, várjon...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program átmásolva</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>A frissítés befejezéséhez indítsa újra a készüléket...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Indítókép frissítése, várjon...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Indítókép frissítése, várjon...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Az indítókép fájlja nem található!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Az indítókép frissítése sikertelen!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Indítókép frissítve!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Újraindítás előkészítése, várjon...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>A panel nem válaszolt a firmware-frissítésre.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Nem található pendrive, ellenőrizze, hogy be van-e helyezve, és próbálja újra...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Az Update mappa nem található...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>A frissítőcsomag nem megfelelő!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN-fájlformátum hiba!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>BIN-fájl másolási hiba!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>A csomag nem található. Ellenőrizze, hogy a tar csomag az Update mappában van-e.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Az új program másolása sikertelen!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Újraindítja most a készüléket a frissítés befejezéséhez?
Az adatvesztés elkerülése érdekében újraindítás előtt exportálja a tesztbejegyzéseket.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Szoftverfrissítések</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB-frissítés</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Hálózati frissítés</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Gyári visszaállítás</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>A szoftverfrissítés törölheti a leolvasón lévő adatokat. Előbb készítsen biztonsági mentést.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Frissítés
mindenképp</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Program frissítése, várjon...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nincs hálózat</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Adja meg a jelszót</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Hibás jelszó!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Az adatbázist nem sikerült visszaállítani. A beállítások visszaálltak, a tesztbejegyzések megmaradtak.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Ellenőrzés javasolt</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Ellenőrzés indítása most</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Ebben a szakaszban ellenőrző teszt javasolt. A teszt előtt készítsen elő egy hőmérőt és egy ellenőrző csíkot. Az ellenőrző teszteket a beállításokban ütemezheti is.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Adja meg a Wi-Fi-kapcsolat jelszavát</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Írjon megjegyzést az eredményhez</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Tesztadatok</translation>
    </message>
</context>
</TS>
