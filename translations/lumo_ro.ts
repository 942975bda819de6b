<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Versiune software:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Număr de serie:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>Adresă MAC LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>Adresă MAC WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Editare nr. serie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Introduceți numărul de serie</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Versiune software:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Număr de serie:</translation>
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
        <translation>Introduceți ID-ul probei</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Probe în așteptare ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Actualizare curbă</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rețea</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Backup placă de control platou rotativ în curs, așteptați!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Backup placă de control test în curs, așteptați!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Backup placă de canale în curs, așteptați!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Restaurare placă de control test în curs, așteptați!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Restaurare placă de control platou rotativ în curs, așteptați!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Restaurare placă de canale în curs, așteptați!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Eroare de comunicare, backupul parametrului 1 al plăcii de control test a eșuat!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Eroare de comunicare, backupul parametrului 2 al plăcii de control test a eșuat!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Eroare de comunicare, restaurarea parametrului 1 al plăcii de control test a eșuat!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Eroare de comunicare, restaurarea parametrului 2 al plăcii de control test a eșuat!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Placă platou rotativ
backup date</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Placă control test
backup date</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Placă de canale
backup date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Placă platou rotativ
restaurare date</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Placă control test
restaurare date</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Placă de canale
restaurare date</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Faceți backup plăcii de control test?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Backup parametru 1 al plăcii de control test…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Restaurați parametrii plăcii de control test?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Pornire restaurare date 1 ale plăcii de control test…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Restaurați parametrii plăcii de control a platoului rotativ?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Restaurați parametrii plăcii de canale?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Faceți backup plăcii de control a platoului rotativ?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Înlocuiți placa de canale?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Datele primite nu sunt JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Conexiune slabă la rețea, timp de conectare expirat</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Eroare de autentificare, mesaj de eroare:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Eroare de autentificare</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>O valoare de autentificare conține un salt de linie</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Nume de utilizator, parolă sau ID client prea lung</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Eroare la obținerea tipurilor de test!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Eroare de format în datele JSON primite: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Eroare la obținerea datelor locației</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Verificarea pachetului de actualizare a eșuat, descărcați-l din nou!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Descărcarea pachetului de actualizare a eșuat, încercați din nou</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Eroare de format în datele JSON primite: id nu este un număr întreg</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Numele de utilizator sau parola sunt prea lungi pentru autentificarea prin Wi-Fi. Fiecare cuprinde cel mult %1 caractere; o literă cu diacritice sau nelatină contează cât două, un caracter chinezesc cât trei.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Informații CC: introduceți-le manual sau importați un card ID CC!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Benzi:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Bandă:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Import card ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Oprire CC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Înregistrări</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimare</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>După T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>După T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Informații CC:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Poziție ref. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Poziție ref. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Țintă C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Prag C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Metodă CC:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Țintă</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Prag (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Rezultat CC:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Valoare C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valoare T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valoare T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>CC în curs...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Analitul CC a expirat!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Informații CC importate!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Nicio informație CC!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Împingeți banda până la capăt!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Un test individual este în curs!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Un test în serie este în curs!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Pornire CC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Efectuați mai întâi CC!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Banda %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>CC reușit</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>CC nereușit, contactați producătorul!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Nereușit: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Bandă simplă</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Casetă</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Interval: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetează</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Card vechi</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Card nou</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test casetă</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test bandă</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Date introduse invalide, verificați!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Salvat!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Modificările nu sunt salvate. Ieșiți oricum?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Restaurați pozițiile C/T implicite?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Restaurat!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n linie</numerusform>
            <numerusform>%n linii</numerusform>
            <numerusform>%n de linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n linie:</numerusform>
            <numerusform>%n linii:</numerusform>
            <numerusform>%n de linii:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Presetată</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Reală</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valoare T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testare...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Salvarea rezultatului testului a eșuat!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Nu există un backup complet al parametrilor plăcii de control test, restaurare refuzată!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Inițializare CAN eșuată!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Importul cardului ID a eșuat, încercați din nou!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Backupul parametrilor a eșuat, încercați din nou!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Backup parametru 2 al plăcii de control test…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametri salvați, continuați cu înlocuirea plăcii!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Datele trimise și primite diferă, restaurarea parametrului 1 a eșuat!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Pornire restaurare date 2 ale plăcii de control test…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Restaurarea datelor plăcii de control test finalizată!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Citire ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nicio imagine de firmware de trimis către placă.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Imaginea de firmware depășește %1 octeți.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Placa a încetat să răspundă în timpul actualizării.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Placa a cerut pagina %1 dintr-o imagine de %2 pagini.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Pagina %1 a imaginii de firmware nu poate fi citită.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Placa nu a putut șterge memoria flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Placa a trimis o cerere necunoscută (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Placa nu a terminat actualizarea în %1 secunde.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Placa a tot cerut pagina %1 a imaginii.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Câștig</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Consistență</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Divizor CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Aur</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescență</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Frecv. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Defazaj</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Rată eșant.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Rezolvat în timp</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Punct cuantic</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Cursă motor</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Întârz. cod</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Întârz. bandă</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Ajust. întârz.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Fereastră scan.</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Sursă lumină 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Sursă lumină 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Puncte eșant.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Producător</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Rată cod</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Întârz. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Placă</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Bandă</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Cod laser intern</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Cod 1D oglindă</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Cod 2D oglindă</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fl. rezolv.
timp</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fl. punct
cuantic</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Scriere parametri</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Citire parametri</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Câștig fluoresc.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Câștig aur</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Consist. fluoresc.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Consistență aur</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Banda %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Câștig semnal</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Citire parametri</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Scriere parametri</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Date introduse invalide, verificați!</translation>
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
        <translation>Poz. reală CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valoare CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID probă</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operator</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Număr de lot</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Subanalit</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Conc.</translation>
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
        <translation>Invalid</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nume</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Exportare date</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Locație</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operator</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID probă</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Ora&amp;Data</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotare</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentariu</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Tip de test</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Rezultat general</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substanță</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Rezultat</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Raport</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substanță</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Rezultat</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Raport</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substanță</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Rezultat</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Raport</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substanță</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Rezultat</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Raport</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substanță</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Rezultat</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Raport</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Valoare</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_PozReală</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_PozReală</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_PozReală</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_PozReală</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_PozReală</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_PozReală</translation>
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
        <translation>Slab pozitiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Nr. serie cititor</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Versiune software cititor</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval teste</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Valoare citită</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensitate linie</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodaj</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Conc. presetată</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curbă</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export date</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Test automat</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Încărcare în cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Încărcare în LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>ID probă automat</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funcții utilizator</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funcții aparat</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Verificare poziție card</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Mod laborator</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Nr. client</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvare eșuată</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Încălzire incubare</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Mod cod QR intern</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID-ul este prea lung. Încap cel mult %1 caractere; un caracter chinezesc, grecesc sau chirilic ocupă locul a două.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Caractere pe care înregistrarea nu le poate păstra: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Octeți care nu formează niciun caracter: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Caractere de control (invizibile): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Câștig concentrație</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Bandă</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Câștig</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Format invalid, introduceți din nou!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvare eșuată</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvat</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Resetați câștigurile tuturor analiților la implicit?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Resetați câștigurile tuturor loturilor la implicit?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Resetați intervalele de referință ale tuturor analiților?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Notă: atingeți lista pentru a edita câștigul</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterioară</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Următoare</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Import config.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Nr. analit</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lot cod</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nume analit</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lot reactiv</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Câștig</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Notă: atingeți lista pentru a edita intervalul de referință</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Citire curbă nouă, așteptați...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Anterioară</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Următoare</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Elimină</translation>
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
        <translation>Nr. analit</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lot cod</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nume analit</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lot reactiv</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Data expirării</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Selectați un analit!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Eroare de stocare a datelor. Este necesară resetarea din fabrică, iar toate datele se vor pierde. Continuați?</translation>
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
        <translation>Limba a fost importată, reporniți pentru a finaliza actualizarea!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Caseta a fost scoasă, porniți din nou testul.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Gata, porniți testul!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Test individual</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analiți</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Test în serie</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Instalare, așteptați...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Curbă de temperatură</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Eroare memorie flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Eroare stocare parametri canal</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>O componentă de detecție s-a defectat, contactați service-ul</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Sumă de control date canal eronată, eroare de configurare</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Canalul nu corespunde producătorului 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Valoare parametru canal eronată</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Eroare motor</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Senzor de temperatură defect!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Comanda de eșantionare a expirat</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Eroare aparat</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Niciun card ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nu există date!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import eșuat!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analit: %1  Lot: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Eroare de comunicare CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Modulul de încălzire este defect!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analitul %1-%2 a fost importat
 Analit: %3  Lot: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Instalarea a eșuat la %1 porniri la rând.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Firmware-ul plăcii %1 nu a fost instalat: %2 A fost pus deoparte și nu va mai fi instalat.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Are %1 octeți, iar un firmware de placă are între %2 și %3 octeți.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Firmware-ul plăcii %1 nu a fost instalat: %2 A fost șters.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Schimbarea limbii necesită repornire. Continuați?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Memorare parolă</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autentif. automată</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Nume de utilizator sau parolă greșită!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Comunicarea cu mecanismul a eșuat, verificați aparatul!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Card ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Imprimantă</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Poziție scanare</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Atingere</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Citire act
identitate</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centrare spot</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Comutator poziție</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test sarcină</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Trimitere CAN eșuată</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Scriere ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Eroare card ID: niciun card ID detectat</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Eroare card ID: nu există date</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Citire/scriere card ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Eroare citire/scriere card ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Doriți să reporniți acum aparatul pentru a finaliza actualizarea?
Pentru a preveni pierderea datelor, exportați înregistrările testelor înainte de repornire.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Adăugați un tip de test nou scanând codul QR furnizat în kitul de test.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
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
        <translation>Setări rețea</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Adresă IP PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Port PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Conectare eșuată!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Nicio rețea</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Eroare la obținerea URL-ului de descărcare!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Nu s-au putut obține informațiile despre actualizare</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Lentila cititorului este murdară, contactați managerul!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Testul nu este introdus corect sau lentila cititorului este murdară. Reintroduceți testul; dacă mesajul reapare, contactați managerul!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Setări LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Port LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>IP la distanță</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Port la distanță</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protocol LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protocol 1 (1 canal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protocol 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Încărcare în LIS după fiecare test</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Software PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Carte de identitate</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vârstă</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Laborant</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Ora imprimării</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tip de probă</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Instituție</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Nr. identitate</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Nr. lot</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Ora prelevării</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Interval ref.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Conținut imprimare</translation>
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
        <translation>Portul imprimantei nu este deschis: nu s-a imprimat nimic.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Imprimanta nu a preluat toată imprimarea.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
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
        <translation>Verificare: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatură: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linii</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linii</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linii</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linii</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Tip de test: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Raport de test</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Țintă C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Prag C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Țintă</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Prag (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Măsurat</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Ora CC</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Rezultat CC</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Presetată</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Reală</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Anterioară</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Următoare</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valoare T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Țintă T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Prag T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valoare T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Țintă T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Prag T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Nicio înregistrare anterioară</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Înregistrarea anterioară nu a putut fi citită</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Nicio înregistrare următoare</translation>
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
        <translation>Prima confirmare</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>A doua confirmare</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Respins</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Control pozitiv</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Control animal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slab pozitiv</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Stick USB negăsit!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Descărcare finalizată</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nu s-au putut obține tipurile de test</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Interval de referință</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Nr. produs (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Bandă</translation>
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
        <translation>Tip de probă</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Rezultat %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Notă: separați mai multe intervale cu punct și virgulă (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Număr de analit greșit!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvat</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvare eșuată</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Restaurați intervalele de referință implicite?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Restaurare eșuată</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Nr. act:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID probă:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Vârstă:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Salvat</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Citire act identitate</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Informații analit</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID probă:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Nr. act:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Vârstă:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Laborant:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Ștergeți %1?</translation>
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
        <translation>Nu există date pentru analitul %1, lotul %2</translation>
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
        <translation>Funcții</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Ieșire din mod</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Introduceți parola de administrator</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Parolă greșită, introduceți-o din nou!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Mod fabrică</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Ora sistemului</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Rețea</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Notă: aparatul poate doar să încălzească. O țintă sub temperatura ambiantă nu poate fi menținută precis!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Țintă curentă (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Temp. țintă</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Compensare</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setare</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Temperatura țintă în afara intervalului</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatură setată</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Setarea orei sistemului a eșuat!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Poziții C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Export jurnal</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Restaurați setările din fabrică?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Copierea logbak.txt a eșuat!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Copierea log.txt a eșuat!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Copiere finalizată!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Stocarea firmware-ului a eșuat, descărcați-l din nou!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Firmware-ul nou a fost descărcat. Reporniți aparatul acum pentru a finaliza actualizarea?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Descărcarea firmware-ului s-a finalizat. Doriți să instalați actualizarea acum? Aparatul va reporni automat după instalare.</translation>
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
        <translation>Setări WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>WLAN curent</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>WLAN-uri disponibile</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Conectare, așteptați</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Conectare la</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Parolă pentru %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Parolă greșită!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Conectare la </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Mai luminos</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Mai întunecat</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Luminozitate: nivel %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Alegeți testul</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Citire curbă nouă</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analitul nu a putut fi selectat</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Cum doriți să vă conectați la internet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Conectare prin cablu Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Omite deocamdată</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Selectați metoda de export preferată</translation>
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
        <translation>Anulează</translation>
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
        <translation>Spațiu</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Ștergere înapoi</translation>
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
        <translation>Închide</translation>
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
        <translation>Închide</translation>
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
        <translation>Rezultate</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID probă</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotare</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sincronizat:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Rezultate teste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag. înapoi</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag. înainte</translation>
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
        <translation>Slab pozitiv</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Export date finalizat!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Eroare la exportul datelor!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Selectați datele de exportat</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Toate datele</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Selectare date</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nu există date!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Parolă greșită!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Sigur doriți să ștergeți înregistrările?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Înregistrări șterse!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Ștergerea înregistrărilor a eșuat!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Înregistrări teste</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Pornire test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Autentificare acum </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>În această etapă se recomandă un test de verificare. Înainte de test pregătiți un termometru și o bandă de verificare. Testele de verificare pot fi pornite din setări.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Parolă greșită!</translation>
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
        <translation>Timpul de răspuns a expirat, încercați din nou!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Cererea a eșuat, mesaj de eroare:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Eroare de comunicare cu interfața</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Datele primite nu sunt JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Eroare de format în datele JSON primite</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token nu este un șir</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Eroare de format în datele JSON primite: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Eroare de format în datele JSON primite: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Eroare de format în datele JSON primite: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Eroare de format în datele JSON primite: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Eroare de format în datele JSON primite!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Eroare de format în datele JSON primite: id nu este un număr întreg</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Eroare de format în datele JSON primite: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Eroare de autentificare, mesaj de eroare:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Eroare de autentificare</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Eroare la obținerea datelor utilizatorului, mesaj de eroare:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Nu s-au putut obține datele utilizatorului</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Nu s-au putut obține tipurile de test, mesaj de eroare:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nu s-au putut obține tipurile de test</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Eroare de format în datele JSON primite: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analiții locației nu sunt stocați</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Nu s-au putut obține datele locației, mesaj de eroare:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Nu s-au putut obține datele locației</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Nu s-au putut obține informațiile despre actualizare, mesaj de eroare:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Conectați cablul de rețea și încercați din nou</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Conectarea la rețea a eșuat!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>răspunsul depășește %1 octeți</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serverul a răspuns %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>antetul răspunsului depășește %1 octeți</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>răspunsul nu este HTTP valid</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adresa nu este o adresă http sau https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>lungimea răspunsului nu este declarată</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>răspunsul este codificat (%1) și nu poate fi citit</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Rândul %1 nu a fost importat (ID probă %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Numele este prea lung. Încap cel mult %1 caractere; un caracter chinezesc, grecesc sau chirilic ocupă locul a două.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Citirea s-a oprit la rândul %1: celula %2 este goală sau nu conține text. Nu au fost citite nici acest rând, nici rândurile de sub el.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Rândurile de sub rândul %1 nu au fost citite: se citesc cel mult %2 rânduri de informații despre probe o dată.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Numărul de identitate este prea lung. Încap cel mult %1 caractere; un caracter chinezesc, grecesc sau chirilic ocupă locul a două.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Temporizator repaus incubare</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Oprește automat încălzirea când nu se efectuează teste</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 oră</translation>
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
        <translation>Salvează</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ora de pornire a incubării</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Selectați ora la care incubatorul începe zilnic să încălzească</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimină</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Adaugă oră</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Configurare incubator</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ora de pornire a incubării</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Temporizator repaus incubare</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funcția „Doar citire”</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Așezați termometrul în zona de incubare a casetei conform manualului</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Modulul de încălzire este defect!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Senzor de temperatură defect!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Aparatul se încălzește la temperatura țintă, așteptați puțin și încercați din nou mai târziu!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Scoateți termometrul și introduceți banda de verificare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Se verifică conexiunea la internet</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Cititorul se sincronizează cu cloudul</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Se preiau tipurile de test din cloud</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Descărcare, așteptați</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Sigur doriți să marcați aceasta ca control pozitiv?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marchează ca control pozitiv</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Marchează ca control animal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Setările de rețea trebuie modificate doar de personal calificat</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Obține automat adresa IP</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP aparat</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Mască de subrețea</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Gateway implicit</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresă server</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Port server</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplică</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvează</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Introduceți numărul paginii</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Datele introduse conțin o eroare, verificați!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Interval de pagini introdus greșit!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Alegeți tipul de test</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linii</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linii</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linii</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linii</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sincronizat:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Istoric verificări</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag. înapoi</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag. înainte</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval teste</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Valoare citită</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotare</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Export date finalizat!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Eroare la exportul datelor!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nu există date!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Scoateți termometrul și introduceți caseta standard cu 5 linii</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Pornire test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Introduceți caseta standard cu 5 linii</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Test de verificare în curs!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Eroare motor, reporniți!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Introduceți testul corect!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Rezultatele testului de verificare</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Pentru un test de verificare reușit, temperatura și verificarea trebuie să fie în limitele cerute. &#x2028;&#x2028;Cititorul trebuie să se încadreze în intervalul cerut de raport 1,0&#xa0;±&#xa0;0,1 pentru fiecare linie de test, iar temperatura în ±&#xa0;2,0 grade.</translation>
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
        <translation>Comentează</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Rezultatele testului de verificare</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>O verificare nereușită indică faptul că incubatorul sau scanerul nu funcționează conform specificațiilor. Contactați supervizorul.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>O verificare reușită confirmă că atât incubatorul, cât și scanerul funcționează conform specificațiilor.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data și ora:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Stare încărcare:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatură:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Valoare citită:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimă rezultatul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Poz. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Poz. reală CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valoare CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valoare T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verificare reușită</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verificare eșuată</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linii</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linii</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linii</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linii</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizat</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesincronizat</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Gata de pornirea testului</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Incubare și citire</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID operator:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID probă:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Incubare și citire</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Pornire test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Gata de recitirea testului</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Ajustați banda de test și recitiți testul</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Citire</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Gata de testul de confirmare</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Gata de al doilea test de confirmare</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Pregătiți o nouă probă de test incubată</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Pregătiți o nouă probă de test</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Aplicați laptele pe casetă și introduceți caseta complet în cititor</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Eroare motor, reporniți!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Un test în serie este în curs!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Modulul de încălzire este defect!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Senzor de temperatură defect!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Controlul temperaturii nu este pornit. Doriți să-l porniți?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanare cod QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Codul QR nu poate fi citit. Introduceți caseta complet în cititor.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Codul QR de pe casetă a fost deja folosit. Introduceți o casetă nouă.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Tipul de test selectat nu corespunde codului QR de pe casetă.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Introduceți testul corect!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Pornire test de confirmare</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Pornire al doilea test de confirmare</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Pornire test nou</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Caseta introdusă a fost deja incubată. Continuați doar cu citirea testului.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Incubare %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Caseta a fost scoasă, porniți din nou testul.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Se testează!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Anulați testul?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Temperatura țintă: %1, nu a fost încă atinsă, așteptați...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanare cod QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Omite deocamdată</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Scanați codul QR pentru a continua</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Pentru a continua, scanați codul QR </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>al probei nou incubate</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Codul QR este deja scanat</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analitul nu corespunde!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanare cod QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Codul QR nu poate fi citit. Introduceți caseta complet în cititor.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Codul QR de pe casetă a fost deja folosit. Introduceți o casetă nouă.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Tipul de test selectat nu corespunde codului QR de pe casetă.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Aplicați laptele pe casetă&#x2028;și introduceți caseta complet în cititor</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Scanați sau introduceți ID-ul operatorului</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Scanați sau introduceți informațiile testului</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operator</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID probă</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Programare test de verificare</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Introduceți numărul de teste de efectuat între două verificări</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Număr de teste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Pornire verificare acum</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Istoric verificări</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Datele introduse conțin o eroare, verificați!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Numărul de teste nu poate fi mai mic sau egal cu zero!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Salvat cu succes!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Se recomandă un test de verificare cel puțin o dată pe lună. Înainte de test pregătiți un termometru și o casetă standard.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Luminozitate ecran</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Mai întunecat</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Mai luminos</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Luminozitatea ecranului nu a putut fi modificată.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Selectare date</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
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
        <translation>Alegeți lotul</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Număr de lot:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analitul nu a putut fi selectat</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Selectați o dată</translation>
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
        <translation>Selectați variantele de test</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Puteți modifica oricând selecția mai târziu</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Adaugă tip de test nou</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 importat cu succes</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import eșuat!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Eroare de format cod QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 este deja disponibil</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Eroare la importul %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Se obțin tipurile de test disponibile!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Adăugați un tip de test nou scanând codul QR furnizat în kitul de test.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Engleză</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Germană</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franceză</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugheză</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusă</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spaniolă</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turcă</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacă</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabă</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poloneză</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greacă</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiană</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandeză</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituaniană</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonă</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maghiară</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Română</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenă</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Daneză</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albaneză</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraineană</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croată</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sârbă</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgară</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoneană</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suedeză</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Germană elvețiană</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Selectați limba preferată</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Actualizare limbi de pe USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Schimbarea limbii necesită repornire. Continuați?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Fișierul pachetului de limbă nu a fost găsit!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Eroare la importul pachetului de limbă!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Limba a fost importată, reporniți pentru a finaliza actualizarea!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Selectați tipul de probă</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Efectuați mai întâi un test nou</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Selectați o conexiune Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Conectare, așteptați</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Conectare la</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Parolă Wi-Fi pentru %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Parolă invalidă!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Conectare la </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Conectarea Wi-Fi a eșuat, verificați parola</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Parolă Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Parolă greșită!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Conectare la </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Selectare limbă</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Selectare tipuri de test</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Test de verificare</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Conectare la internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurare imprimantă</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Configurare cod QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Configurare comentarii</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Configurare ID probă</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Configurare ID operator</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Configurare incubator</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Configurare microîntrerupător</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; ora</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Luminozitate ecran</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Cloud Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Actualizări software</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Parolă greșită!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Doriți să activați imprimarea?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Doriți să activați comentariile?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Doriți să activați scanarea codurilor QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Doriți să activați exportul datelor în LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Doriți să activați ID-ul probei?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Doriți să activați ID-ul operatorului?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Doriți să activați incubatorul?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Doriți să activați microîntrerupătorul?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funcția „Doar citire”</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Puteți modifica oricând acest lucru din setări.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Activat: în timpul testării veți vedea opțiunile „Doar citire” și „Incubare și citire”</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Dezactivat: în timpul testării veți vedea doar opțiunea „Incubare și citire”</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Autentificare în Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Nume de utilizator sau parolă greșită, încercați din nou</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omite deocamdată</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nicio rețea</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Sigur doriți să vă deconectați?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Sigur doriți să omiteți acest pas?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Conexiunea la internet asigură actualizarea și securitatea cititorului de birou. Puteți modifica oricând acest lucru din setări.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Da, omite deocamdată</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Vreau să mă conectez la internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Dacă omiteți autentificarea, cititorul rămâne fără securitate. Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Da, omite</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Instalează acum</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarcă</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Așteptare...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descărcare...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>O actualizare software poate șterge datele din cititor. Faceți mai întâi o copie de rezervă a datelor.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Se caută actualizări software</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Actualizare software</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Restabiliți conexiunea la internet</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>A fost găsită o versiune nouă. Doriți să vedeți actualizarea?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Aparatul are deja instalat cel mai recent software și nu există o versiune mai nouă în cloud.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Conexiune slabă la rețea, timp expirat! Continuați sau anulați descărcarea?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Descărcarea nu s-a finalizat. Doriți să opriți descărcarea?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Actualizează
oricum</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Activat</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Verificare temperatură</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Introduceți manual temperatura afișată pe termometrul extern</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Temperatură măsurată</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Datele introduse conțin o eroare, verificați!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Asigurați-vă că temperatura s-a stabilizat pe termometrul extern înainte de a introduce temperatura afișată. Poate dura 1-2 minute.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Primire</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Trimitere</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Ștergere date</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Limită integrală</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Eficiență încălzire</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Bandă de control</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Trimitere eșuată, trimiteți din nou.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Primit</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Comentează</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data și ora:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilizator:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID operator:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID probă:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Stare încărcare:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Adnotare:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Număr de lot:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Concentrație:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marchează ca control pozitiv</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Recitire test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesincronizat</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizat</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Testul este negativ</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Testul este pozitiv</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Testul este invalid</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Testul este slab pozitiv</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Pornire al doilea test de confirmare</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimă rezultatul</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Pornire test nou</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Pornire test de confirmare</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Marchează ca</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Testul nu s-a developat complet și necesită incubare suplimentară. Rezultatele vor fi afișate în curând.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Testul este invalid. Pentru îndrumări suplimentare, contactați managerul.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Sigur doriți să reveniți fără a finaliza procesul de confirmare?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Sigur doriți să marcați testul ca una dintre următoarele?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Rezultat imprimat</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Setare dată și oră</translation>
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
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Setarea orei sistemului a eșuat!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Actualizare program</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Actualizează programul</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Actualizare prin rețea</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Act. ecran pornire</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Repornire</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Înapoi</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Actualiz. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Actualizare axa X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Actualizare axa Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Actualizare temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Niciun stick USB găsit, introduceți unul și încercați din nou...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Folderul Update nu a fost găsit...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Actualizare BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Actualizarea se instalează, nu opriți aparatul!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Actualizare finalizată!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Se actualizează BIN, așteptați...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Programul nou nu a fost găsit!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Eroare de format fișier BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Copierea programului nou a eșuat!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Se actualizează programul, așteptați...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Pachetul de actualizare nu corespunde!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Se copiază programul, așteptați...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program copiat</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Reporniți aparatul pentru a finaliza actualizarea...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Se actualizează ecranul de pornire, așteptați...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Se actualizează ecranul de pornire, așteptați...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Fișierul ecranului de pornire nu a fost găsit!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Actualizarea ecranului de pornire a eșuat!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Ecran de pornire actualizat!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Pregătire repornire, așteptați...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Placa nu a răspuns la actualizarea firmware-ului.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Niciun stick USB găsit, asigurați-vă că stick-ul USB este introdus și încercați din nou...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Folderul Update nu a fost găsit...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Pachetul de actualizare nu corespunde!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Eroare de format fișier BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Eroare la copierea fișierului BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Pachetul nu a fost găsit. Verificați dacă pachetul tar se află în folderul Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Copierea programului nou a eșuat!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Doriți să reporniți acum aparatul pentru a finaliza actualizarea?
Pentru a preveni pierderea datelor, exportați înregistrările testelor înainte de repornire.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizări software</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Actualizare USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Actualizare rețea</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Resetare din fabrică</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>O actualizare software poate șterge datele din cititor. Faceți mai întâi o copie de rezervă a datelor.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Actualizează
oricum</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Se actualizează programul, așteptați...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nicio rețea</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Parolă greșită!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Baza de date nu a putut fi resetată. Setările sunt resetate, înregistrările testelor sunt păstrate.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verificare recomandată</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Pornire verificare acum</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>În această etapă se recomandă un test de verificare. Înainte de test pregătiți un termometru și o bandă de verificare. Puteți programa testele de verificare și din setări.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Introduceți parola conexiunii Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuă</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Scrieți un comentariu despre rezultat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Informații test</translation>
    </message>
</context>
</TS>
