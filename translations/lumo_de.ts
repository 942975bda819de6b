<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN-MAC:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN-MAC:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Seriennr. ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Seriennummer eingeben</translation>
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
        <translation>Seriennummer:</translation>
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
        <translation>Proben-ID eingeben</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Wartende Proben ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Kurven-Update</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Drehtellerplatine wird gesichert, bitte warten!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Teststeuerplatine wird gesichert, bitte warten!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Kanalplatine wird gesichert, bitte warten!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Teststeuerplatine wird wiederhergestellt, bitte warten!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Drehtellerplatine wird wiederhergestellt, bitte warten!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Kanalplatine wird wiederhergestellt, bitte warten!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Kommunikationsfehler, Sicherung von Parameter 1 der Teststeuerplatine fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Kommunikationsfehler, Sicherung von Parameter 2 der Teststeuerplatine fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Kommunikationsfehler, Wiederherstellung von Parameter 1 der Teststeuerplatine fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Kommunikationsfehler, Wiederherstellung von Parameter 2 der Teststeuerplatine fehlgeschlagen!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Drehtellerplatine
Datensicherung</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Teststeuerplatine
Datensicherung</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanalplatine
Datensicherung</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Drehtellerplatine
Wiederherstellung</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Teststeuerplatine
Wiederherstellung</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanalplatine
Wiederherstellung</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Teststeuerplatine sichern?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Parameter 1 der Teststeuerplatine wird gesichert…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Parameter der Teststeuerplatine wiederherstellen?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Daten 1 der Teststeuerplatine werden wiederhergestellt…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Parameter der Drehtellerplatine wiederherstellen?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Parameter der Kanalplatine wiederherstellen?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Drehtellerplatine sichern?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Kanalplatine austauschen?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Die empfangenen Daten sind kein JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Schlechte Netzwerkverbindung, Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Anmeldefehler, Fehlermeldung:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Anmeldefehler</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Ein Anmeldewert enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Benutzername, Passwort oder Client-ID zu lang</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Fehler beim Abrufen der Testarten!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Formatfehler in JSON-Antwort: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Fehler beim Abrufen der Standortinfo</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Prüfung des Update-Pakets fehlgeschlagen, bitte erneut herunterladen!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Download des Update-Pakets fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Formatfehler in JSON-Antwort: id ist keine Ganzzahl</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Benutzername oder Passwort zu lang für die Anmeldung über Wi-Fi. Jedes fasst höchstens %1 Zeichen; ein Buchstabe mit Akzent oder ein nicht lateinischer zählt doppelt, ein chinesisches Zeichen dreifach.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QK-Informationen: manuell eingeben oder QK-ID-Karte importieren!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Anz. Streifen:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Streifen:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>ID-Karte importieren</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QK</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>QK stoppen</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Nach T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Nach T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>QK-Informationen:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C-Ref.-Position</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T-Ref.-Position</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C-Sollwert</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C-Schwelle (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QK-Methode:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Schwelle (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QK-Ergebnis:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C-Wert</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-Wert</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-Wert</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QK läuft...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Der QK-Analyt ist abgelaufen!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QK-Informationen importiert!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Keine QK-Informationen!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Bitte den Streifen ganz einschieben!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Ein Einzeltest läuft!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Ein Serientest läuft!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>QK starten</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Bitte zuerst QK durchführen!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Streifen %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QK bestanden</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QK nicht bestanden, bitte Hersteller kontaktieren!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Nicht bestanden: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kassette</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Bereich: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Alte Testkarte</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Neue Testkarte</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kassettentest</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Streifentest</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Ungültige Eingabe, bitte prüfen!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Änderungen nicht gespeichert. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Standard-C/T-Positionen wiederherstellen?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Wiederhergestellt!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n Linie</numerusform>
            <numerusform>%n Linien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n Linie:</numerusform>
            <numerusform>%n Linien:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-Wert</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Test läuft...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Testergebnis konnte nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Keine vollständige Parametersicherung der Teststeuerplatine, Wiederherstellung abgelehnt!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN-Init. fehlgeschlagen!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Import der ID-Karte fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Parametersicherung fehlgeschlagen, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Parameter 2 der Teststeuerplatine wird gesichert…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parameter gesichert, bitte mit dem Platinentausch fortfahren!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Gesendete und empfangene Daten weichen ab, Parameterwiederherstellung 1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Daten 2 der Teststeuerplatine werden wiederhergestellt…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Daten der Teststeuerplatine wiederhergestellt!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Lese ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Kein Firmware-Abbild zum Senden an die Platine.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Das Firmware-Abbild ist größer als %1 Byte.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Die Platine antwortet während des Updates nicht mehr.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Die Platine fragte Seite %1 eines Abbilds mit %2 Seiten an.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Seite %1 des Firmware-Abbilds kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Die Platine konnte ihren Flash-Speicher nicht löschen.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Die Platine sendete eine unbekannte Anfrage (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Die Platine hat das Update nicht innerhalb von %1 Sekunden abgeschlossen.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Die Platine fragte immer wieder Seite %1 des Abbilds an.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konsistenz</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT-Teiler</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod.-Freq.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Phasenverzug</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Zeitaufgelöst</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Quantenpunkt</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Motorweg</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Scanverz. Code</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Scanverz. Streifen</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Scanverz. fein</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Scanfenster</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Lichtquelle 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Lichtquelle 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Messpunkte</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Code-Rate</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED-Verz.</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Platine</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Interner Lasercode</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Spiegel-1D-Code</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Spiegel-2D-Code</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Zeitaufgel.
Fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Quantenpunkt-Fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Parameter
schreiben</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluoreszenz-Verst.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Gold-Verstärkung</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluor.-Konsistenz</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Gold-Konsistenz</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Streifen %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signalverstärkung</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Parameter lesen</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Parameter schreiben</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Ungültige Eingabe, bitte prüfen!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT-Pos.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT-Ist-Pos.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-Wert</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analyt</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Bediener-ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Chargennummer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Unteranalyt</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konz.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Daten werden exportiert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Bediener-ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Zeit&amp;Datum</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Vermerk</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Testart</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Gesamtergebnis</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substanz</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Ergebnis</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Verhältnis</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substanz</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Ergebnis</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Verhältnis</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substanz</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Ergebnis</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Verhältnis</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substanz</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Ergebnis</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Verhältnis</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substanz</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Ergebnis</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Verhältnis</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Wert</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_IstPos</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_IstPos</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_IstPos</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_IstPos</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_IstPos</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_IstPos</translation>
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
        <translation>Schwach positiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Seriennr. Lesegerät</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Softwareversion Lesegerät</translation>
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
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Linienintensität</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Dauertest</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Vorgabekonz.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>In Cloud hochladen</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>In LIS hochladen</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Auto-Proben-ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Benutzerfunktionen</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Gerätefunktionen</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Testkartenposition prüfen</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Labormodus</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Kundennr.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkubationsheizung</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Interner QR-Code-Modus</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Die ID ist zu lang. Es passen höchstens %1 Zeichen; ein chinesisches, griechisches oder kyrillisches Zeichen belegt den Platz von zweien.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Zeichen, die der Datensatz nicht speichern kann: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bytes, die kein Zeichen ergeben: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Steuerzeichen (nicht sichtbar): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Konz.-Verstärkung</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Ungültiges Format, bitte erneut eingeben!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Alle Analytverstärkungen auf Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Alle Chargenverstärkungen auf Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Alle Referenzbereiche der Analyte auf Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Hinweis: Liste antippen, um die Verstärkung zu ändern</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Konfig. importieren</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analyt-Nr.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Code-Charge</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analytname</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagenzcharge</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Hinweis: Liste antippen, um den Referenzbereich zu ändern</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Neue Kurve wird gelesen, bitte warten...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Verwerfen</translation>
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
        <translation>Analyt-Nr.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Code-Charge</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analytname</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagenzcharge</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Verfallsdatum</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Bitte einen Analyten auswählen!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Datenspeicherfehler. Ein Werksreset ist nötig, alle Daten gehen verloren. Fortfahren?</translation>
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
        <translation>Sprache importiert, bitte neu starten, um das Update abzuschließen!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassette wurde entfernt, bitte Test neu starten.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Bereit, Test starten!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Einzeltest</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analyte</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Serientest</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installation läuft, bitte warten...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperaturkurve</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Flash-Speicherfehler</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Fehler beim Speichern der Kanalparameter</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Ein Messbauteil ist ausgefallen, bitte Service kontaktieren</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Prüfsumme der Kanaldaten fehlerhaft, Konfigurationsfehler</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanal passt nicht zum 1788-Hersteller</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Fehlerhafter Kanalparameterwert</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Motorfehler</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatursensor gestört!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Zeitüberschreitung beim Messbefehl</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Gerätefehler</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Keine ID-Karte!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Keine Daten!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analyt: %1  Charge: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN-Kommunikationsfehler: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Heizmodul gestört!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analyt %1-%2 importiert
 Analyt: %3  Charge: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Die Installation ist bei %1 Starts in Folge fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Die Platinen-Firmware %1 wurde nicht installiert: %2 Sie wurde beiseitegelegt und wird nicht erneut installiert.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Sie hat %1 Byte, eine Platinen-Firmware hat %2 bis %3 Byte.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Die Platinen-Firmware %1 wurde nicht installiert: %2 Sie wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Der Sprachwechsel erfordert einen Neustart. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto-Anmeldung</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Falscher Benutzername oder Passwort!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Kommunikation mit der Mechanik fehlgeschlagen, bitte Gerät prüfen!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-Karte</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Drucker</translation>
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
        <translation>Ausweis lesen</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Spotzentrierung</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Positionsschalter</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Lasttest</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN-Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Schreibe ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID-Karten-Fehler: keine ID-Karte erkannt</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID-Karten-Fehler: keine Daten</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID-Karte lesen/schreiben OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID-Karte: Lese-/Schreibfehler</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Möchten Sie das Gerät jetzt neu starten, um das Update abzuschließen?
Um Datenverlust zu vermeiden, exportieren Sie vor dem Neustart Ihre Testdatensätze.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Bitte fügen Sie eine neue Testart hinzu, indem Sie den QR-Code im Testkit scannen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC-IP-Adresse</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC-Port</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Fehler beim Abrufen der Download-URL!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Update-Informationen konnten nicht abgerufen werden</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Die Linse des Lesegeräts ist verschmutzt, bitte wenden Sie sich an Ihren Vorgesetzten!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Der Test ist nicht richtig eingesetzt oder die Linse des Lesegeräts ist verschmutzt. Setzen Sie den Test erneut ein; erscheint die Meldung wieder, wenden Sie sich an Ihren Vorgesetzten!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS-Einstellungen</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS-Anschluss</translation>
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
        <translation>Remote-IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Remote-Port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS-Protokoll</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokoll 1 (1 Kanal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokoll 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Nach jedem Test in LIS hochladen</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC-Software</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Personalausweis</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Druckzeit</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Probenart</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Ausweisnummer</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Chargennr.</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Entnahmezeit</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref.-Bereich</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Druckinhalt</translation>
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
        <translation>Druckeranschluss nicht geöffnet: nichts gedruckt.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Der Drucker hat nicht den ganzen Ausdruck übernommen.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Datum/Zeit: </translation>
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
        <translation>2 Linien</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 Linien</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 Linien</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 Linien</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Testart: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Testbericht</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C-Sollwert</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C-Schwelle (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Schwelle (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>QK-Zeit</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>QK-Ergebnis</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Ist</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-Wert</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T-Sollwert</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T-Schwelle (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-Wert</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C-Sollwert</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C-Schwelle (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Kein vorheriger Datensatz</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Vorheriger Datensatz nicht lesbar</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Kein nächster Datensatz</translation>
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
        <translation>1. Bestätigung</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. Bestätigung</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Positivkontrolle</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Tierkontrolle</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Schwach positiv</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-Stick nicht gefunden!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Testarten konnten nicht abgerufen werden</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referenzbereich</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Produktnr. (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Testkarte 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Testkarte 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Testkarte 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Testkarte 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Testkarte 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Probenart</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Ergebnis %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Hinweis: mehrere Bereiche mit Semikolon (;) trennen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Falsche Analytnummer!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Standard-Referenzbereiche wiederherstellen?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Wiederherstellung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Ausweisnr.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Proben-ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>J</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>T</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Personalausweis lesen</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Analytinfo</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Proben-ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Ausweisnr.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>%1 löschen?</translation>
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
        <translation>Keine Daten für Analyt %1, Charge %2</translation>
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
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Modus beenden</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Administratorpasswort eingeben</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Falsches Passwort, bitte erneut eingeben!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Werksmodus</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Hinweis: Das Gerät kann nur heizen. Ein Ziel unter der Umgebungstemperatur wird nicht genau gehalten!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Aktuelles Ziel (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Zieltemp.</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensation</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Zieltemperatur außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatur eingestellt</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>J</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>D</source>
        <translation>T</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Systemzeit konnte nicht eingestellt werden!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T-Pos.</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Log
exportieren</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Werkseinstellungen wiederherstellen?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopieren von logbak.txt fehlgeschlagen!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopieren von log.txt fehlgeschlagen!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopieren abgeschlossen!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Firmware konnte nicht gespeichert werden, bitte erneut herunterladen!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Neue Firmware heruntergeladen. Gerät jetzt neu starten, um das Update abzuschließen?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Firmware-Download abgeschlossen. Update jetzt installieren? Das Gerät startet nach der Installation automatisch neu.</translation>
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
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Aktuelles WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Verfügbare WLANs</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Verbinde, bitte warten</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Verbinden mit</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Passwort für %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Verbinde mit </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Helligkeit: Stufe %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Test auswählen</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Neue Kurve lesen</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analyt konnte nicht gewählt werden</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Wie mit dem Internet verbinden?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Über Ethernet-Kabel verbinden</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Bevorzugte Exportmethode wählen</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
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
        <translation>Schließen</translation>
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
        <translation>Datum/Zeit</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Vermerk</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Synchronisiert:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testergebnisse</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Seite vor</translation>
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
        <translation>Schwach positiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Datenexport abgeschlossen!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Fehler beim Datenexport!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Exportdaten auswählen</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Alle Daten</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Daten auswählen</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Keine Daten!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Möchten Sie die Datensätze wirklich löschen?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Datensätze gelöscht!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Löschen der Datensätze fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Testdatensätze</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Jetzt anmelden </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Ein Verifikationstest wird jetzt empfohlen. Halten Sie vor dem Test ein Thermometer und einen Verifikationsstreifen bereit. Verifikationstests starten Sie in den Einstellungen.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Falsches Passwort!</translation>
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
        <translation>Zeitüberschreitung der Antwort, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Anfrage fehlgeschlagen, Fehlermeldung:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Fehler der Schnittstellenkommunikation</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Die empfangenen Daten sind kein JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Formatfehler in JSON-Antwort</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token ist keine Zeichenkette</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Formatfehler in JSON-Antwort: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Formatfehler in JSON-Antwort: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Formatfehler in JSON-Antwort: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Formatfehler in JSON-Antwort: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Formatfehler in JSON-Antwort!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Formatfehler in JSON-Antwort: id ist keine Ganzzahl</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Formatfehler in JSON-Antwort: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Anmeldefehler, Fehlermeldung:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Anmeldefehler</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Fehler beim Abrufen der Benutzerinfo, Fehlermeldung:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Benutzerinfo konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Testarten konnten nicht abgerufen werden, Fehlermeldung:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Testarten konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Formatfehler in JSON-Antwort: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analyte des Standorts nicht gespeichert</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Standortinfo konnte nicht abgerufen werden, Fehlermeldung:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Standortinfo konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Update-Informationen konnten nicht abgerufen werden, Fehlermeldung:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Bitte Netzwerkkabel einstecken und erneut versuchen</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Netzwerkverbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>die Antwort ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>der Kopf der Antwort ist länger als %1 Byte</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>die Antwort ist kein gültiges HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>die Adresse ist keine http- oder https-Adresse</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>die Länge der Antwort ist nicht angegeben</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>die Antwort ist codiert (%1) und kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Zeile %1 nicht importiert (Proben-ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Der Name ist zu lang. Es passen höchstens %1 Zeichen; ein chinesisches, griechisches oder kyrillisches Zeichen belegt den Platz von zweien.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Lesen bei Zeile %1 beendet: Zelle %2 ist leer oder enthält keinen Text. Weder diese Zeile noch die Zeilen darunter wurden gelesen.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Die Zeilen unter Zeile %1 wurden nicht gelesen: Es werden höchstens %2 Zeilen mit Probeninformationen auf einmal gelesen.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Die Ausweisnummer ist zu lang. Es passen höchstens %1 Zeichen; ein chinesisches, griechisches oder kyrillisches Zeichen belegt den Platz von zweien.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubations-Ruhetimer einstellen</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Heizung automatisch stoppen, wenn keine Tests laufen</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 Stunden</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 Stunden</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 Stunden</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 Stunden</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 Stunden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubations-Startzeit einstellen</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Uhrzeit wählen, zu der der Inkubator täglich zu heizen beginnt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Inkubator einrichten</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkubations-Startzeit einstellen</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkubations-Ruhetimer einstellen</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funktion „Nur lesen“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Thermometer laut Handbuch in den Inkubationsbereich der Kassette einsetzen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Heizmodul gestört!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatursensor gestört!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Das Gerät heizt auf die Zieltemperatur auf, bitte warten und später erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Bitte Thermometer entfernen und Verifikationsstreifen einsetzen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Internetverbindung wird geprüft</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Lesegerät wird mit der Cloud synchronisiert</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Testarten werden aus der Cloud geladen</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Download läuft, bitte warten</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Möchten Sie dies wirklich als Positivkontrolle markieren?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Als Positivkontrolle markieren</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Als Tierkontrolle markieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Netzwerkeinstellungen nur durch Fachpersonal ändern</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>IP-Adresse automatisch beziehen</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Geräte-IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnetzmaske</translation>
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
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Bitte Seitenzahl eingeben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Fehlerhafte Eingabe, bitte prüfen!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Ungültiger Seitenbereich!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Testart wählen</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 Linien</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 Linien</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 Linien</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 Linien</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synchronisiert:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifikationsverlauf</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Seite vor</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Zeit</translation>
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
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Vermerk</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Datenexport abgeschlossen!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Fehler beim Datenexport!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Keine Daten!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Bitte Thermometer entfernen und Standardkassette mit 5 Linien einsetzen</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Bitte Standardkassette mit 5 Linien einsetzen</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Verifikationstest läuft!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorfehler, bitte neu starten!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Bitte den Test richtig einsetzen!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Verifikationsergebnisse</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Für eine erfolgreiche Verifikation müssen Temperatur und Verifikation innerhalb der Grenzwerte liegen. &#x2028;&#x2028;Das Lesegerät muss für jede Testlinie im Bereich von 1,0&#xa0;±&#xa0;0,1 (Verhältnis) liegen, die Temperatur innerhalb von ±&#xa0;2,0 Grad.</translation>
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
        <translation>Kommentieren</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Verifikationsergebnisse</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Eine fehlgeschlagene Verifikation zeigt, dass Inkubator oder Scanner nicht spezifikationsgemäß arbeiten. Bitte wenden Sie sich an Ihren Vorgesetzten.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Eine erfolgreiche Verifikation bestätigt, dass Inkubator und Scanner spezifikationsgemäß arbeiten.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum/Zeit:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Upload-Status:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Messwert:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT-Pos.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT-Ist-Pos.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-Wert</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-Wert</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verifikation erfolgreich</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verifikation fehlgeschlagen</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 Linien</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 Linien</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 Linien</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 Linien</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nicht synchronisiert</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Bereit zum Teststart</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubieren und lesen</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Proben-ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubieren und lesen</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Bereit zum erneuten Lesen</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Teststreifen ausrichten und Test erneut lesen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Bereit zum Bestätigungstest</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Bereit zum zweiten Bestätigungstest</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Neue inkubierte Testprobe vorbereiten</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Neue Testprobe vorbereiten</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Milch auf die Kassette geben, Kassette ganz einschieben</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motorfehler, bitte neu starten!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Ein Serientest läuft!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Heizmodul gestört!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperatursensor gestört!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Die Temperaturregelung ist aus. Temperaturregelung einschalten?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-Code wird gescannt</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Der QR-Code ist nicht lesbar. Kassette vollständig in das Lesegerät einschieben.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Der QR-Code der Kassette wurde bereits verwendet. Neue Kassette einsetzen.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Die gewählte Testart passt nicht zum QR-Code der Kassette.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Bitte den Test richtig einsetzen!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Bestätigungstest starten</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Zweiten Bestätigungstest starten</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Neuen Test starten</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Die eingesetzte Kassette wurde bereits inkubiert. Bitte den Test nur lesen.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubation %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kassette wurde entfernt, bitte Test neu starten.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Test läuft!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Test abbrechen?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Zieltemperatur: %1, noch nicht erreicht, bitte warten...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-Code wird gescannt</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Bitte QR-Code scannen, um fortzufahren</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>QR-Code der neu inkubierten </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>Probe scannen, um fortzufahren</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-Code wurde bereits gescannt</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analyt stimmt nicht überein!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR-Code wird gescannt</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Der QR-Code ist nicht lesbar. Kassette vollständig in das Lesegerät einschieben.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Der QR-Code der Kassette wurde bereits verwendet. Neue Kassette einsetzen.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Die gewählte Testart passt nicht zum QR-Code der Kassette.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Milch auf die Kassette geben&#x2028;und die Kassette ganz einschieben</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Bediener-ID scannen oder manuell eingeben</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Testdaten scannen oder manuell eingeben</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Bediener-ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Proben-ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Verifikationstest planen</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Anzahl der Tests zwischen zwei Verifikationen eingeben</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Anzahl Tests</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Verifikation jetzt starten</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verifikationsverlauf</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Fehlerhafte Eingabe, bitte prüfen!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Die Anzahl der Tests muss größer als null sein!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Ein Verifikationstest wird mindestens einmal im Monat empfohlen. Halten Sie vor dem Test ein Thermometer und eine Standardkassette bereit.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Die Bildschirmhelligkeit konnte nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Daten auswählen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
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
        <translation>Charge auswählen</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Chargennummer:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analyt konnte nicht gewählt werden</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Bitte ein Datum wählen</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Testvarianten auswählen</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Sie können die Auswahl später jederzeit ändern</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Neue Testart hinzufügen</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 erfolgreich importiert</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR-Code-Formatfehler!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 ist bereits vorhanden</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Importfehler bei %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Verfügbare Testarten werden abgerufen!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Bitte fügen Sie eine neue Testart hinzu, indem Sie den QR-Code im Testkit scannen.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Schweizerdeutsch</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Bevorzugte Sprache wählen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Sprachen per USB aktualisieren</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Der Sprachwechsel erfordert einen Neustart. Fortfahren?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Sprachpaketdatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Fehler beim Import des Sprachpakets!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Sprache importiert, bitte neu starten, um das Update abzuschließen!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Probenart auswählen</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Bitte zuerst einen neuen Test durchführen</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Wi-Fi-Verbindung auswählen.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Verbinde, bitte warten</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Verbinden mit</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi-Passwort für %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Ungültiges Passwort!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Verbinde mit </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi-Verbindung fehlgeschlagen, bitte Passwort prüfen</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi-Passwort</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Verbinde mit </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Sprache wählen</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Testarten wählen</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Verifikationstest</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Mit Internet verbinden</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR-Code einrichten</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Kommentare einrichten</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Proben-ID einrichten</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Bediener-ID einrichten</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubator einrichten</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikroschalter einrichten</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; Uhrzeit</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-Updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Falsches Passwort!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Möchten Sie das Drucken aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Möchten Sie Kommentare aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Möchten Sie das Scannen von QR-Codes aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Möchten Sie den Datenexport an LIMS aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Möchten Sie die Proben-ID aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Möchten Sie die Bediener-ID aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Möchten Sie den Inkubator aktivieren?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Möchten Sie den Mikroschalter aktivieren?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funktion „Nur lesen“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Sie können dies später jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Ein: Beim Testen erscheinen die Optionen „Nur lesen“ und „Inkubieren und lesen“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Aus: Beim Testen erscheint nur die Option „Inkubieren und lesen“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Bei der Vellumix™ Cloud anmelden</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Falscher Benutzername oder Passwort, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Möchten Sie diesen Schritt wirklich überspringen?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Eine Internetverbindung hält das Lesegerät aktuell und sicher. Sie können dies später jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Ja, vorerst überspringen</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Mit dem Internet verbinden</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Ohne Anmeldung bleibt das Lesegerät ungeschützt. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Ja, überspringen</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Warten...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download läuft...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ein Software-Update kann die Daten auf dem Lesegerät löschen. Bitte sichern Sie zuerst Ihre Daten.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Suche nach Software-Update</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Bitte die Internetverbindung erneut herstellen</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Neue Version gefunden. Möchten Sie das Update ansehen?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Auf dem Gerät ist bereits die neueste Software installiert, in der Cloud gibt es keine neuere Version.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Schlechte Netzwerkverbindung, Zeitüberschreitung! Download fortsetzen oder abbrechen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Der Download ist nicht abgeschlossen. Möchten Sie den Download abbrechen?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Trotzdem
aktualisieren</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Temperaturprüfung</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Am externen Thermometer angezeigte Temperatur manuell eingeben</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Gemessene Temperatur</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Fehlerhafte Eingabe, bitte prüfen!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Bitte warten Sie, bis die Temperatur am externen Thermometer stabil ist, bevor Sie die angezeigte Temperatur eingeben. Dies kann 1-2 Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integral-
grenze</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Heiz-
effizienz</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Regelband</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Senden fehlgeschlagen, bitte erneut senden.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Empfang OK</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Kommentieren</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum/Zeit:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Bediener:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Proben-ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Upload-Status:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Vermerk:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Chargennummer:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Konzentration:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Als Positivkontrolle markieren</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Test erneut lesen</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test ist negativ</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test ist positiv</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test ist ungültig</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test ist schwach positiv</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Zweiten Bestätigungstest starten</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Neuen Test starten</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Bestätigungstest starten</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Markieren als</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Der Test ist noch nicht vollständig entwickelt und braucht eine zusätzliche Inkubation. Ergebnisse folgen in Kürze.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Der Test ist ungültig. Für weitere Hinweise wenden Sie sich an Ihren Vorgesetzten.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Möchten Sie wirklich zurückkehren, ohne die Bestätigung abzuschließen?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Möchten Sie den Test wirklich wie folgt markieren?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Ergebnis gedruckt</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Datum/Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Systemzeit konnte nicht eingestellt werden!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Programm-Update</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Programm-Update</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Netzwerk-Update</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Startbild aktual.</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>BIN-Update</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>X-Achse aktual.</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Y-Achse aktual.</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Temp. aktual.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Kein USB-Stick gefunden, bitte einstecken und erneut versuchen...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Update-Ordner nicht gefunden...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>BIN-Update: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Das Update wird installiert, bitte Gerät nicht ausschalten!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Update abgeschlossen!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>BIN wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Neues Programm nicht gefunden!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN-Dateiformatfehler!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopieren des neuen Programms fehlgeschlagen!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Programm wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Das Update-Paket passt nicht!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Programm wird kopiert, bitte warten...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programm kopiert</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Bitte Gerät neu starten, um das Update abzuschließen...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Startbild wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Startbild wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Startbilddatei nicht gefunden!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Aktualisierung des Startbilds fehlgeschlagen!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Startbild aktualisiert!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Neustart wird vorbereitet, bitte warten...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Die Platine hat auf das Firmware-Update nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Kein USB-Stick gefunden, bitte USB-Stick einstecken und erneut versuchen...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Update-Ordner nicht gefunden...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Update-Paket passt nicht!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN-Dateiformatfehler!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Fehler beim Kopieren der BIN-Datei!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paket nicht gefunden. Bitte prüfen, ob das tar-Paket im Update-Ordner liegt.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopieren des neuen Programms fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Möchten Sie das Gerät jetzt neu starten, um das Update abzuschließen?
Um Datenverlust zu vermeiden, exportieren Sie vor dem Neustart Ihre Testdatensätze.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Updates</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB-Update</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Netz-Update</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werksreset</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ein Software-Update kann die Daten auf dem Lesegerät löschen. Bitte sichern Sie zuerst Ihre Daten.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Trotzdem
aktualisieren</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Programm wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Kein Netzwerk</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Die Datenbank konnte nicht zurückgesetzt werden. Die Einstellungen sind zurückgesetzt, die Testdatensätze bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verifikation empfohlen</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Verifikation jetzt starten</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Ein Verifikationstest wird jetzt empfohlen. Halten Sie vor dem Test ein Thermometer und einen Verifikationsstreifen bereit. Sie können Verifikationstests auch in den Einstellungen planen.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Passwort der Wi-Fi-Verbindung eingeben</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Kommentar zum Ergebnis schreiben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testinformationen</translation>
    </message>
</context>
</TS>
