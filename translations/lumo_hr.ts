<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Verzija softvera:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serijski broj:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC adresa:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC adresa:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Uredi ser. br.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O uređaju</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Unesite serijski broj</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Verzija softvera:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serijski broj:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Unesite ID uzorka</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Uzorci na čekanju ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Ažuriranje krivulje</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Mreža</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Izrada sigurnosne kopije upravljačke ploče okretnog stola, pričekajte!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Izrada sigurnosne kopije upravljačke ploče testa, pričekajte!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Izrada sigurnosne kopije ploče kanala, pričekajte!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Vraćanje upravljačke ploče testa, pričekajte!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Vraćanje upravljačke ploče okretnog stola, pričekajte!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Vraćanje ploče kanala, pričekajte!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Pogreška komunikacije, sigurnosna kopija parametra 1 upravljačke ploče testa nije uspjela!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Pogreška komunikacije, sigurnosna kopija parametra 2 upravljačke ploče testa nije uspjela!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Pogreška komunikacije, vraćanje parametra 1 upravljačke ploče testa nije uspjelo!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Pogreška komunikacije, vraćanje parametra 2 upravljačke ploče testa nije uspjelo!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Ploča okretnog stola
sig. kopija podataka</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Upr. ploča testa
sig. kopija podataka</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Ploča kanala
sig. kopija podataka</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Ploča okretnog stola
vraćanje podataka</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Upr. ploča testa
vraćanje podataka</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Ploča kanala
vraćanje podataka</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Napraviti sigurnosnu kopiju upravljačke ploče testa?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Sigurnosna kopija parametra 1 upravljačke ploče testa…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Vratiti parametre upravljačke ploče testa?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Pokretanje vraćanja podataka 1 upravljačke ploče testa…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Vratiti parametre upravljačke ploče okretnog stola?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Vratiti parametre ploče kanala?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Napraviti sigurnosnu kopiju upravljačke ploče okretnog stola?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Zamijeniti ploču kanala?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Primljeni podaci nisu JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Slaba mrežna veza, isteklo vrijeme povezivanja</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Pogreška prijave, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Pogreška prijave</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Vrijednost za prijavu sadrži prijelom retka</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Korisničko ime, lozinka ili ID klijenta predugi</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Pogreška pri dohvaćanju vrsta testa!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Pogreška formata primljenih JSON podataka: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Pogreška pri dohvaćanju podataka o lokaciji</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Provjera paketa ažuriranja nije uspjela, ponovno ga preuzmite!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Preuzimanje paketa ažuriranja nije uspjelo, pokušajte ponovno</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Pogreška formata primljenih JSON podataka: id nije cijeli broj</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Korisničko ime ili lozinka predugi su za prijavu putem Wi-Fi veze. Svako prima najviše %1 znakova; slovo s dijakritičkim znakom ili nelatinično slovo broji se kao dva, kineski znak kao tri.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Podaci KK: unesite ih ručno ili uvezite ID karticu KK!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Trake:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Traka:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Uvezi ID karticu</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KK</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Zaustavi KK</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Zapisi</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Ispis</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Prema T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Prema T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Podaci KK:</translation>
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
        <translation>Vrijednost C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Vrijednost T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Vrijednost T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>KK u tijeku...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Analit KK je istekao!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Podaci KK uvezeni!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Nema podataka KK!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Gurnite traku do kraja!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>U tijeku je pojedinačni test!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>U tijeku je serijski test!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Pokreni KK</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Najprije provedite KK!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Traka %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KK uspješna</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KK neuspješna, obratite se proizvođaču!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Neuspješno: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Gola traka</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kazeta</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Raspon: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetiraj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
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
        <translation>Test kazete</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test trake</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neispravan unos, provjerite!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Spremljeno!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Promjene nisu spremljene. Ipak izaći?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Vratiti zadane C/T položaje?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Vraćeno!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n-linijski</numerusform>
            <numerusform>%n-linijski</numerusform>
            <numerusform>%n-linijski</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n-linijski:</numerusform>
            <numerusform>%n-linijski:</numerusform>
            <numerusform>%n-linijski:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Stvarno</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Vrijednost T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testiranje...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Spremanje rezultata testa nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Nema potpune sigurnosne kopije parametara upravljačke ploče testa, vraćanje odbijeno!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Inicijalizacija CAN-a nije uspjela!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Uvoz ID kartice nije uspio, pokušajte ponovno!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Sigurnosna kopija parametara nije uspjela, pokušajte ponovno!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Sigurnosna kopija parametra 2 upravljačke ploče testa…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametri su spremljeni, nastavite sa zamjenom ploče!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Poslani i primljeni podaci se razlikuju, vraćanje parametra 1 nije uspjelo!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Pokretanje vraćanja podataka 2 upravljačke ploče testa…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Vraćanje podataka upravljačke ploče testa dovršeno!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Čitanje ID-a: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nema slike firmvera za slanje na pločicu.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Slika firmvera veća je od %1 bajtova.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Pločica je prestala odgovarati tijekom ažuriranja.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Pločica je zatražila stranicu %1 slike od %2 stranica.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Stranicu %1 slike firmvera nije moguće pročitati.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Pločica nije mogla izbrisati flash memoriju.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Pločica je poslala nepoznat zahtjev (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Pločica nije dovršila ažuriranje unutar %1 s.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Pločica je stalno tražila stranicu %1 slike.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konzistentnost</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT djelitelj</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Zlato</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescencija</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. frekv.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Fazni pomak</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Uzorkovanje</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Vrem. razlučeno</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantna točka</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Hod motora</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Kašnj. koda</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Kašnj. trake</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Fino kašnjenje</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Prozor skeniranja</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Izvor svjetla 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Izvor svjetla 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Točke uzorkovanja</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Proizvođač</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Frekv. koda</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Kašnj. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Unutarnja</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Vanjska</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Ploča</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Traka</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Unutarnji laserski kod</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>1D kod zrcala</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>2D kod zrcala</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Vrem.
razl. fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fl. kvantnih
točaka</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapiši parametre</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Pročitaj parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Pojačanje fluor.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Pojačanje zlata</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Konzist. fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Konzist. zlata</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Traka %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Pojačanje signala</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Pročitaj parametre</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapiši parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neispravan unos, provjerite!</translation>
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
        <translation>Stv. pol. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Vrijednost CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID uzorka</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum i vrijeme</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatera</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Broj serije</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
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
        <translation>Nevažeći</translation>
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
        <translation>Izvoz podataka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>ID operatera</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID uzorka</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serijski broj</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Vrijeme&amp;Datum</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Napomena</translation>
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
        <translation>Ukupni rezultat</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Tvar</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Rezultat</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Omjer</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Tvar</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Rezultat</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Omjer</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Tvar</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Rezultat</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Omjer</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Tvar</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Rezultat</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Omjer</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Tvar</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Rezultat</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Omjer</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Vrijednost</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_StvPol</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_StvPol</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_StvPol</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_StvPol</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_StvPol</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_StvPol</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativan</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitivan</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slabo pozitivan</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevažeći</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Ser. br. čitača</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Verzija softvera čitača</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval testova</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Očitanje</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intenzitet linije</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspješno</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Test starenja</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Zadana konc.</translation>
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
        <translation>Izvezi podatke</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Automatski test</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Prijenos u oblak</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Prijenos u LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Autom. ID uzorka</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Korisničke funkcije</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funkcije uređaja</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Provjera položaja kartice</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratorijski način</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Br. kupca</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Spremanje nije uspjelo</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Grijanje inkubacije</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Način unutarnjeg QR koda</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID je predug. Stane najviše %1 znakova; kineski, grčki ili ćirilični znak zauzima mjesto dvaju.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Znakovi koje zapis ne može spremiti: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bajtovi koji ne čine znak: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Kontrolni znakovi (nisu vidljivi): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Pojačanje koncentracije</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Traka</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Neispravan format, unesite ponovno!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Spremanje nije uspjelo</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Spremljeno</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Vratiti pojačanja svih analita na zadano?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Vratiti pojačanja svih serija na zadano?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Vratiti referentne raspone svih analita na zadano?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Napomena: dodirnite popis za uređivanje pojačanja</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Prethodna</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sljedeća</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Uvoz konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Br. analita</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Serija koda</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Naziv analita</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Serija reagensa</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Pojačanje</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Napomena: dodirnite popis za uređivanje ref. raspona</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Čitanje nove krivulje, pričekajte...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Prethodna</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sljedeća</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Br.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Br. analita</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Serija koda</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Naziv analita</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Serija reagensa</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Rok valjanosti</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Odaberite analit!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Pogreška pohrane podataka. Potrebno je vraćanje na tvorničke postavke i svi će se podaci izgubiti. Nastaviti?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativan</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitivan</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Jezik je uvezen, ponovno pokrenite uređaj za dovršetak ažuriranja!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kazeta je uklonjena, ponovno pokrenite test.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Spremno, pokrenite test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Pojedinačni test</translation>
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
        <translation>Postavke</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Instalacija, pričekajte...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperaturna krivulja</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Pogreška flash memorije</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Pogreška pohrane parametara kanala</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Mjerni dio je otkazao, obratite se servisu</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Neispravan kontrolni zbroj podataka kanala, pogreška konfiguracije</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanal ne odgovara proizvođaču 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Neispravna vrijednost parametra kanala</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Pogreška motora</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Kvar senzora temperature!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Isteklo vrijeme naredbe uzorkovanja</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Pogreška uređaja</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Nema ID kartice!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nema podataka!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Uvoz nije uspio!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analit: %1  Serija: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Pogreška CAN komunikacije: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Kvar modula grijanja!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analit %1-%2 uvezen
 Analit: %3  Serija: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Neuspjelih pokretanja instalacije zaredom: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Firmver pločice %1 nije instaliran: %2 Odložen je i više se neće instalirati.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Ima %1 bajtova, a firmver pločice ima od %2 do %3 bajtova.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Firmver pločice %1 nije instaliran: %2 Izbrisan je.</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Promjena jezika zahtijeva ponovno pokretanje. Nastaviti?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamti lozinku</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autom. prijava</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Pogrešno korisničko ime ili lozinka!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Komunikacija s mehanizmom nije uspjela, provjerite uređaj!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID kartica</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Pisač</translation>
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
        <translation>Dodir</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Čitaj osobnu
iskaznicu</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centriranje točke</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Položajna sklopka</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Očisti</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test opterećenja</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Slanje CAN-a nije uspjelo</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Upisivanje ID-a: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Pogreška ID kartice: ID kartica nije otkrivena</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Pogreška ID kartice: nema podataka</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Čitanje/pisanje ID kartice u redu</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Pogreška čitanja/pisanja ID kartice</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Želite li sada ponovno pokrenuti uređaj radi dovršetka ažuriranja?
Kako biste spriječili gubitak podataka, prije ponovnog pokretanja izvezite zapise testova.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Dodajte novu vrstu testa skeniranjem QR koda priloženog u kompletu testova.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Mrežne postavke</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>IP adresa računala</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Port računala</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Povezivanje nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Nema mreže</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Pogreška pri dohvaćanju URL-a za preuzimanje verzije!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Dohvaćanje podataka o ažuriranju nije uspjelo</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Leća čitača je prljava, obratite se nadređenom!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Test nije pravilno umetnut ili je leća čitača prljava. Ponovno umetnite test; ako se poruka ponovi, obratite se nadređenom!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS postavke</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serijski</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Udaljeni IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Udaljeni port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS protokol</translation>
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
        <translation>Prijenos u LIS nakon svakog testa</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Softver za PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Osobna iskaznica</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>U redu</translation>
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
        <translation>Dob</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Ispitivač</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Vrijeme ispisa</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Jedinica</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Vrsta uzorka</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Ustanova</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Broj iskaznice</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Br. serije</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Vrijeme uzorkovanja</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. raspon</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Sadržaj ispisa</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Port pisača nije otvoren: ništa nije ispisano.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Pisač nije preuzeo cijeli ispis.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspješno</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Datum/vrijeme: </translation>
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
        <translation>Provjera: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linije</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linije</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linije</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linija</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Vrsta testa: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Izvješće o testu</translation>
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
        <translation>Izmjereno</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Vrijeme KK</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Rezultat KK</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Stvarno</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Prethodni</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Sljedeći</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Vrijednost T</translation>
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
        <translation>Vrijednost T/C</translation>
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
        <translation>Nema prethodnog zapisa</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Prethodni zapis nije moguće pročitati</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Nema sljedećeg zapisa</translation>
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
        <translation>1. potvrda</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. potvrda</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odbijeno</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Izvornik</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Pozitivna kontrola</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Kontrola životinje</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativan</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slabo pozitivan</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitivan</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevažeći</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB stick nije pronađen!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Preuzimanje dovršeno</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Dohvaćanje vrsta testa nije uspjelo</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referentni raspon</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Br. proizvoda (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Rezultati</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Traka</translation>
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
        <translation>Vrsta uzorka</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Rezultat %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Napomena: više raspona odvojite točkom sa zarezom (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Pogrešan broj analita!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Spremljeno</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Spremanje nije uspjelo</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Vratiti zadane referentne raspone?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Vraćanje nije uspjelo</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Br. iskaznice:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Ženski</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID uzorka:</translation>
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
        <translation>Dob:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Spremljeno</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>G</translation>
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
        <translation>Očisti</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Gotovo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Čitaj osobnu iskaznicu</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Podaci o analitu</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID uzorka:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Br. iskaznice:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Muški</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Ženski</translation>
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
        <translation>Dob:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Ispitivač:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Izbrisati %1?</translation>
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
        <translation>Nema podataka za analit %1, seriju %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Sustav</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funkcije</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Izlaz iz načina</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Unesite administratorsku lozinku</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Pogrešna lozinka, unesite je ponovno!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Tvornički način</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Mreža</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Napomena: uređaj može samo grijati. Cilj ispod temperature okoline ne može se točno održavati!</translation>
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
        <translation>Postavi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Ciljna temperatura izvan raspona</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura postavljena</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>G</translation>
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
        <translation>Spremi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Postavljanje vremena sustava nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Ažuriranje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O uređaju</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T položaji</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Izvoz loga</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Vratiti tvorničke postavke?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopiranje logbak.txt nije uspjelo!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopiranje log.txt nije uspjelo!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopiranje dovršeno!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Pohrana firmvera nije uspjela, ponovno ga preuzmite!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Novi firmver je preuzet. Ponovno pokrenuti uređaj sada radi dovršetka ažuriranja?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Preuzimanje firmvera je dovršeno. Želite li sada instalirati ažuriranje? Uređaj će se nakon instalacije automatski ponovno pokrenuti.</translation>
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
        <translation>WLAN postavke</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Trenutni WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Dostupni WLAN-ovi</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Osvježi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Prekini vezu</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Povezivanje, pričekajte</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Povezati se s</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Lozinka za %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Pogrešna lozinka!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Povezivanje s </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Svjetlije</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Tamnije</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Svjetlina: razina %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Odaberite test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Pročitaj novu krivulju</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Odabir analita nije uspio</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Kako se želite povezati s internetom?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Poveži se Ethernet kabelom</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Za sada preskoči</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Odaberite željeni način izvoza</translation>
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
        <translation>Odustani</translation>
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
        <translation>Razmak</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Brisanje unatrag</translation>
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
        <translation>Zatvori</translation>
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
        <translation>Zatvori</translation>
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
        <translation>U redu</translation>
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
        <translation>Datum/vrijeme</translation>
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
        <translation>ID uzorka</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sinkronizirano:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Rezultati testova</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Prethodna str.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Sljedeća str.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativan</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitivan</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slabo pozitivan</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevažeći</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Izvoz podataka dovršen!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Pogreška izvoza podataka!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Odaberite podatke za izvoz</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Svi podaci</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Odabir podataka</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nema podataka!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Pogrešna lozinka!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Jeste li sigurni da želite izbrisati zapise?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Zapisi izbrisani!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Brisanje zapisa nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Zapisi testova</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Pokreni test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Prijavite se sada </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>U ovoj fazi preporučuje se test provjere. Prije testa pripremite termometar i traku za provjeru. Testove provjere možete pokrenuti u postavkama.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Pogrešna lozinka!</translation>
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
        <translation>Isteklo je vrijeme odgovora, pokušajte ponovno!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Zahtjev nije uspio, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Pogreška komunikacije sučelja</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Primljeni podaci nisu JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Pogreška formata primljenih JSON podataka</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token nije niz znakova</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Pogreška formata primljenih JSON podataka: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Pogreška formata primljenih JSON podataka: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Pogreška formata primljenih JSON podataka: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Pogreška formata primljenih JSON podataka: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Pogreška formata primljenih JSON podataka!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Pogreška formata primljenih JSON podataka: id nije cijeli broj</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Pogreška formata primljenih JSON podataka: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Pogreška prijave, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Pogreška prijave</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Pogreška pri dohvaćanju podataka o korisniku, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Dohvaćanje podataka o korisniku nije uspjelo</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Dohvaćanje vrsta testa nije uspjelo, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Dohvaćanje vrsta testa nije uspjelo</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Pogreška formata primljenih JSON podataka: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analiti lokacije nisu pohranjeni</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Dohvaćanje podataka o lokaciji nije uspjelo, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Dohvaćanje podataka o lokaciji nije uspjelo</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Dohvaćanje podataka o ažuriranju nije uspjelo, poruka o pogrešci:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Priključite mrežni kabel i pokušajte ponovno</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Mrežno povezivanje nije uspjelo!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>odgovor je veći od %1 bajtova</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>poslužitelj je odgovorio %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>zaglavlje odgovora dulje je od %1 bajtova</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>odgovor nije valjani HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adresa nije http ili https adresa</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>duljina odgovora nije navedena</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>odgovor je kodiran (%1) i ne može se pročitati</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Redak %1 nije uvezen (ID uzorka %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Ime je predugo. Stane najviše %1 znakova; kineski, grčki ili ćirilični znak zauzima mjesto dvaju.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Čitanje je stalo u retku %1: ćelija %2 je prazna ili ne sadrži tekst. Ni taj redak ni retci ispod njega nisu pročitani.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Retci ispod retka %1 nisu pročitani: odjednom se čita najviše %2 redaka podataka o uzorcima.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Broj iskaznice je predug. Stane najviše %1 znakova; kineski, grčki ili ćirilični znak zauzima mjesto dvaju.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Tajmer mirovanja inkubacije</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Automatski zaustavi grijanje kada se ne izvode testovi</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 sat</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 sati</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 sata</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 sati</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 sata</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 sati</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 sata</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 sati</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 sati</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Vrijeme početka inkubacije</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Odaberite vrijeme u koje inkubator svaki dan počinje grijati</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Dodaj vrijeme</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Postavljanje inkubatora</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Vrijeme početka inkubacije</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Tajmer mirovanja inkubacije</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcija „Samo čitanje”</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Postavite termometar u inkubacijski prostor kazete prema priručniku</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Kvar modula grijanja!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Kvar senzora temperature!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Uređaj se zagrijava na ciljnu temperaturu, pričekajte malo i pokušajte ponovno kasnije!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Uklonite termometar i umetnite traku za provjeru</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Provjera internetske veze</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Čitač se sinkronizira s oblakom</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Dohvaćanje vrsta testa iz oblaka</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Preuzimanje, pričekajte</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Jeste li sigurni da ovo želite označiti kao pozitivnu kontrolu?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Označi kao pozitivnu kontrolu</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Označi kao kontrolu životinje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Mrežne postavke smije mijenjati samo stručno osoblje</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Automatski dohvati IP adresu</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP uređaja</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maska podmreže</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Zadani pristupnik</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresa poslužitelja</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Port poslužitelja</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Primijeni</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spremi</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Unesite broj stranice</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Unos sadrži pogrešku, provjerite!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Raspon stranica pogrešno unesen!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Odaberite vrstu testa</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linije</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linije</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linije</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linija</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sinkronizirano:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Povijest provjera</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Prethodna str.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Sljedeća str.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/vrijeme</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval testova</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Očitanje</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Napomena</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspješno</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Izvoz podataka dovršen!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Pogreška izvoza podataka!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Nema podataka!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Uklonite termometar i umetnite standardnu kazetu s 5 linija</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Pokreni test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Umetnite standardnu kazetu s 5 linija</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Test provjere u tijeku!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Pogreška motora, ponovno pokrenite!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Pravilno umetnite test!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Rezultati testa provjere</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Za uspješan test provjere temperatura i provjera moraju biti unutar zadanih granica. &#x2028;&#x2028;Čitač mora za svaku testnu liniju biti unutar zadanog raspona omjera 1,0&#xa0;±&#xa0;0,1, a temperatura unutar ±&#xa0;2,0 stupnja.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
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
        <translation>Rezultati testa provjere</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Neuspješna provjera ukazuje na to da inkubator ili skener ne rade prema specifikacijama. Obratite se nadređenom.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Uspješna provjera potvrđuje da inkubator i skener rade prema specifikacijama.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum i vrijeme:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Status prijenosa:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Očitanje:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Ispiši rezultat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Pol. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Stv. pol. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Vrijednost CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Vrijednost T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Provjera uspješna</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Provjera neuspješna</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linije</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linije</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linije</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linija</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Uspješno</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neuspješno</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinkronizirano</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesinkronizirano</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Spremno za pokretanje testa</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubacija i čitanje</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Samo čitanje</translation>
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
        <translation>ID uzorka:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubacija i čitanje</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Pokreni test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Spremno za ponovno čitanje</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Poravnajte test-traku i ponovno očitajte test</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Čitaj</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Spremno za test potvrde</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Spremno za drugi test potvrde</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Pripremite novi inkubirani uzorak za test</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Pripremite novi uzorak za test</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Nanesite mlijeko na kazetu i kazetu do kraja umetnite u čitač</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Pogreška motora, ponovno pokrenite!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>U tijeku je serijski test!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Kvar modula grijanja!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Kvar senzora temperature!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Regulacija temperature nije uključena. Uključiti je?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skeniranje QR koda</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR kod nije moguće pročitati. Kazetu do kraja umetnite u čitač.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR kod na kazeti već je upotrijebljen. Umetnite novu kazetu.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Odabrana vrsta testa ne odgovara QR kodu na kazeti.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Pravilno umetnite test!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Pokreni test potvrde</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Pokreni drugi test potvrde</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Pokreni novi test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Umetnuta kazeta već je inkubirana. Test samo očitajte.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubacija %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kazeta je uklonjena, ponovno pokrenite test.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Test u tijeku!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Otkazati test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Ciljna temperatura: %1, još nije dosegnuta, pričekajte...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skeniranje QR koda</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Za sada preskoči</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Za nastavak skenirajte QR kod</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Za nastavak skenirajte QR kod </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>novog inkubiranog uzorka</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR kod je već skeniran</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analit se ne podudara!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skeniranje QR koda</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skeniraj</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR kod nije moguće pročitati. Kazetu do kraja umetnite u čitač.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR kod na kazeti već je upotrijebljen. Umetnite novu kazetu.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Odabrana vrsta testa ne odgovara QR kodu na kazeti.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Nanesite mlijeko na kazetu&#x2028;i kazetu do kraja umetnite u čitač</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Skenirajte ili ručno unesite ID operatera</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Skenirajte ili ručno unesite podatke o testu</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatera</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID uzorka</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Raspored testova provjere</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Unesite broj testova koje želite provesti između dviju provjera</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Broj testova</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Pokreni provjeru sada</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Povijest provjera</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Unos sadrži pogrešku, provjerite!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Broj testova ne može biti manji od nule ili jednak nuli!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Uspješno spremljeno!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Test provjere preporučuje se barem jednom mjesečno. Prije testa pripremite termometar i standardnu kazetu.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Svjetlina zaslona</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Tamnije</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Svjetlije</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Svjetlina zaslona nije se mogla promijeniti.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Odabir podataka</translation>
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
        <translation>Odaberite seriju</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Broj serije:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Odabir analita nije uspio</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Odaberite datum</translation>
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
        <translation>Odaberite varijante testova</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Odabir možete uvijek kasnije promijeniti</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Dodaj novu vrstu testa</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>Uvoz %1 uspješan</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Uvoz nije uspio!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Pogreška formata QR koda!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 već postoji</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Pogreška uvoza %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Dohvaćanje dostupnih vrsta testa!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Dodajte novu vrstu testa skeniranjem QR koda priloženog u kompletu testova.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Njemački</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španjolski</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turski</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovački</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poljski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grčki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Talijanski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finski</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litavski</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonski</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Mađarski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunjski</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenski</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danski</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanski</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinski</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hrvatski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bugarski</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonski</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švedski</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Švicarski njemački</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Odaberite željeni jezik</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Ažuriraj jezike s USB-a</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Promjena jezika zahtijeva ponovno pokretanje. Nastaviti?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Datoteka jezičnog paketa nije pronađena!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Pogreška uvoza jezičnog paketa!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Jezik je uvezen, ponovno pokrenite uređaj za dovršetak ažuriranja!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Odaberite vrstu uzorka</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Najprije dovršite novi test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Odaberite Wi-Fi vezu.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Traži</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Povezano</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Povezivanje, pričekajte</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Povezati se s</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi lozinka za %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Nevažeća lozinka!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Povezivanje s </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi povezivanje nije uspjelo, provjerite lozinku</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi lozinka</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Pogrešna lozinka!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Povezivanje s </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Odabir jezika</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Odabir vrsta testa</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Test provjere</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Povezivanje s internetom</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Postavljanje pisača</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Postavljanje QR koda</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Postavljanje komentara</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Postavljanje ID-a uzorka</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Postavljanje ID-a operatera</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Postavljanje inkubatora</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Postavljanje mikroprekidača</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Datum &amp;&amp; vrijeme</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Svjetlina zaslona</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ oblak</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Ažuriranja softvera</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O uređaju</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Pogrešna lozinka!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Želite li omogućiti ispis?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Želite li omogućiti komentare?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Želite li omogućiti skeniranje QR koda?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Želite li omogućiti izvoz podataka u LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Želite li omogućiti ID uzorka?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Želite li omogućiti ID operatera?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Želite li omogućiti inkubator?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Želite li omogućiti mikroprekidač?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcija „Samo čitanje”</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>To uvijek možete kasnije promijeniti u postavkama.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ne sada</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Uključeno: tijekom testiranja vidjet ćete opcije „Samo čitanje” i „Inkubacija i čitanje”</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Isključeno: tijekom testiranja vidjet ćete samo opciju „Inkubacija i čitanje”</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Uklj.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isklj.</translation>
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
        <translation>Prijava u Vellumix™ oblak</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Korisničko ime</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Pogrešno korisničko ime ili lozinka, pokušajte ponovno</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Za sada preskoči</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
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
        <translation>Nema mreže</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Jeste li sigurni da se želite odjaviti?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Jeste li sigurni da želite preskočiti ovaj korak?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Internetska veza osigurava da je stolni čitač ažuran i siguran. To uvijek možete kasnije promijeniti u postavkama.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Da, za sada preskoči</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Želim se povezati s internetom</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Ako preskočite prijavu, čitač ostaje bez zaštite. Jeste li sigurni da želite nastaviti?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Instaliraj sada</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čekanje...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Preuzimanje...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ažuriranje softvera može izbrisati podatke na čitaču. Najprije napravite sigurnosnu kopiju podataka.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Traženje ažuriranja softvera</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ažuriranje softvera</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Ponovno uspostavite internetsku vezu</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Pronađena je nova verzija. Želite li pogledati ažuriranje?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Na uređaju je već instaliran najnoviji softver i u oblaku nema novije verzije.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Slaba mrežna veza, isteklo vrijeme povezivanja! Nastaviti ili otkazati preuzimanje?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Preuzimanje nije dovršeno. Želite li zaustaviti preuzimanje?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Ipak
ažuriraj</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Glasnoća</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Isklj.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Uklj.</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Provjera temperature</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Ručno unesite temperaturu prikazanu na vanjskom termometru</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Izmjerena temperatura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Unos sadrži pogrešku, provjerite!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Prije unosa prikazane temperature pričekajte da se temperatura na vanjskom termometru stabilizira. To može potrajati 1-2 minute.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Primi</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Očisti podatke</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Izvoz</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Granica integrala</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Učinkovitost grijanja</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Regulacijski pojas</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Slanje nije uspjelo, pošaljite ponovno.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Primljeno</translation>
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
        <translation>Datum i vrijeme:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Korisnik:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operater:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID uzorka:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Status prijenosa:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Napomena:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Broj serije:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Koncentracija:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Označi kao pozitivnu kontrolu</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Ponovno očitaj test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesinkronizirano</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sinkronizirano</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test je negativan</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test je pozitivan</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test je nevažeći</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test je slabo pozitivan</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Pokreni drugi test potvrde</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Ispiši rezultat</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Pokreni novi test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Pokreni test potvrde</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Označi kao</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Test se još nije potpuno razvio i treba dodatnu inkubaciju. Rezultati će uskoro biti prikazani.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Test je nevažeći. Za daljnje upute obratite se nadređenom.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Jeste li sigurni da se želite vratiti bez dovršetka postupka potvrde?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Jeste li sigurni da test želite označiti kao jedno od sljedećeg?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Rezultat ispisan</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Datum i vrijeme</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Postavljanje vremena sustava nije uspjelo!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Ažuriranje programa</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Ažuriraj program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Mrežno ažuriranje</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Ažuriraj poč. zaslon</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Ponovno pokreni</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Natrag</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Ažuriraj BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Ažuriraj os X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Ažuriraj os Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Ažuriraj temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB stick nije pronađen, umetnite ga i pokušajte ponovno...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Mapa Update nije pronađena...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Ažuriranje BIN-a: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Ažuriranje se instalira, ne isključujte uređaj!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Ažuriranje dovršeno!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Ažuriranje BIN-a, pričekajte...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Novi program nije pronađen!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Pogreška formata BIN datoteke!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiranje novog programa nije uspjelo!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Ažuriranje programa, pričekajte...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Paket ažuriranja ne odgovara!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopiranje programa, pričekajte...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program kopiran</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Ponovno pokrenite uređaj za dovršetak ažuriranja...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Ažuriranje početnog zaslona, pričekajte...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Ažuriranje početnog zaslona, pričekajte...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Datoteka početnog zaslona nije pronađena!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Ažuriranje početnog zaslona nije uspjelo!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Početni zaslon ažuriran!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Priprema ponovnog pokretanja, pričekajte...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Pločica nije odgovorila na ažuriranje firmvera.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB stick nije pronađen, provjerite je li umetnut i pokušajte ponovno...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Mapa Update nije pronađena...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Paket ažuriranja ne odgovara!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Pogreška formata BIN datoteke!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Pogreška kopiranja BIN datoteke!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paket nije pronađen. Provjerite nalazi li se tar paket u mapi Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiranje novog programa nije uspjelo!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Želite li sada ponovno pokrenuti uređaj radi dovršetka ažuriranja?
Kako biste spriječili gubitak podataka, prije ponovnog pokretanja izvezite zapise testova.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Ažuriranja softvera</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB ažuriranje</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Mrežno ažuriranje</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tvorničke postavke</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ažuriranje softvera može izbrisati podatke na čitaču. Najprije napravite sigurnosnu kopiju podataka.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Ipak
ažuriraj</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Ažuriranje programa, pričekajte...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Nema mreže</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Unesite lozinku</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Pogrešna lozinka!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Baza podataka nije vraćena na početno stanje. Postavke su vraćene, zapisi testova su sačuvani.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Preporučuje se provjera</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Pokreni provjeru sada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskoči</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>U ovoj fazi preporučuje se test provjere. Prije testa pripremite termometar i traku za provjeru. Testove provjere možete zakazati i u postavkama.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Unesite lozinku Wi-Fi veze</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nastavi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Napišite komentar na rezultat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Podaci o testu</translation>
    </message>
</context>
</TS>
