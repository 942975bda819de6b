<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Verzia softvéru:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Sériové číslo:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>MAC adresa LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>MAC adresa WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Upraviť sér. č.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O prístroji</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Zadajte sériové číslo</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Verzia softvéru:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Sériové číslo:</translation>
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
        <translation>Zadajte ID vzorky</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Čakajúce vzorky ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Aktualizácia krivky</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Sieť</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Zálohuje sa riadiaca doska otočného stola, čakajte!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Zálohuje sa riadiaca doska testu, čakajte!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Zálohuje sa doska kanálov, čakajte!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Obnovuje sa riadiaca doska testu, čakajte!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Obnovuje sa riadiaca doska otočného stola, čakajte!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Obnovuje sa doska kanálov, čakajte!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Chyba komunikácie, zálohovanie parametra 1 riadiacej dosky testu zlyhalo!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Chyba komunikácie, zálohovanie parametra 2 riadiacej dosky testu zlyhalo!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Chyba komunikácie, obnova parametra 1 riadiacej dosky testu zlyhala!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Chyba komunikácie, obnova parametra 2 riadiacej dosky testu zlyhala!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Doska otoč. stola
záloha dát</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Riadiaca doska testu
záloha dát</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Doska kanálov
záloha dát</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Doska otoč. stola
obnova dát</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Riadiaca doska testu
obnova dát</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Doska kanálov
obnova dát</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Zálohovať riadiacu dosku testu?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Zálohuje sa parameter 1 riadiacej dosky testu…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Obnoviť parametre riadiacej dosky testu?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Spúšťa sa obnova dát 1 riadiacej dosky testu…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Obnoviť parametre riadiacej dosky otočného stola?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Obnoviť parametre dosky kanálov?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Zálohovať riadiacu dosku otočného stola?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Vymeniť dosku kanálov?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Prijaté dáta nie sú vo formáte JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Slabé pripojenie k sieti, vypršal časový limit</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Chyba prihlásenia, chybové hlásenie:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Chyba prihlásenia</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Prihlasovací údaj obsahuje zalomenie riadka</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Používateľské meno, heslo alebo ID klienta je príliš dlhé</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Chyba pri načítaní typov testov!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Chyba formátu prijatých dát JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Chyba načítania údajov pracoviska</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Kontrola aktualizačného balíka zlyhala, stiahnite ho znova!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Stiahnutie aktualizačného balíka zlyhalo, skúste to znova</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Chyba formátu prijatých dát JSON: id nie je celé číslo</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Používateľské meno alebo heslo je príliš dlhé na prihlásenie cez Wi-Fi. Každé pojme najviac %1 znakov; písmeno s diakritikou alebo nelatinské sa počíta za dva, čínsky znak za tri.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Údaje KK: zadajte ich ručne alebo importujte ID kartu KK!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Prúžky:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Prúžok:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importovať ID kartu</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KK</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Zastaviť KK</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Podľa T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Podľa T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Údaje KK:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Ref. pozícia C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Ref. pozícia T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Cieľ C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Prah C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Metóda KK:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cieľ</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Prah (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Výsledok KK:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Hodnota C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Hodnota T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Hodnota T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>Prebieha KK...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Platnosť analytu KK vypršala!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Údaje KK importované!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Žiadne údaje KK!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Zasuňte prúžok úplne dnu!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Prebieha jednotlivý test!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Prebieha sériový test!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Spustiť KK</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Najprv vykonajte KK!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Prúžok %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KK vyhovuje</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KK nevyhovuje, kontaktujte výrobcu!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Nevyhovuje: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Holý prúžok</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kazeta</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Rozsah: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovať</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Stará karta</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nová karta</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test kazety</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test prúžku</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neplatný vstup, skontrolujte ho!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Uložené!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Zmeny nie sú uložené. Napriek tomu ukončiť?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Obnoviť predvolené pozície C/T?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Obnovené!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n-líniový</numerusform>
            <numerusform>%n-líniový</numerusform>
            <numerusform>%n-líniový</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n-líniový:</numerusform>
            <numerusform>%n-líniový:</numerusform>
            <numerusform>%n-líniový:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Predvolená</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Skutočná</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Hodnota T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Prebieha test...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Výsledok testu sa nepodarilo uložiť!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Chýba úplná záloha parametrov riadiacej dosky testu, obnova odmietnutá!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Inicializácia CAN zlyhala!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Import ID karty zlyhal, skúste to znova!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Zálohovanie parametrov zlyhalo, skúste to znova!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Zálohuje sa parameter 2 riadiacej dosky testu…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametre zálohované, pokračujte výmenou dosky!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Odoslané a prijaté dáta sa líšia, obnova parametra 1 zlyhala!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Spúšťa sa obnova dát 2 riadiacej dosky testu…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Obnova dát riadiacej dosky testu dokončená!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Čítanie ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Žiadny obraz firmvéru na odoslanie do dosky.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Obraz firmvéru je väčší ako %1 bajtov.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Doska počas aktualizácie prestala odpovedať.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Doska požiadala o stranu %1 obrazu s %2 stranami.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Stranu %1 obrazu firmvéru nemožno prečítať.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Doska nemohla vymazať pamäť flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Doska poslala neznámu požiadavku (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Doska nedokončila aktualizáciu do %1 s.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Doska opakovane žiadala stranu %1 obrazu.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Zosilnenie</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Konzistencia</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Delit. CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Zlato</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescencia</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. frekv.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Fázový posun</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Vzorkovanie</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Časovo rozlíš.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvantová bodka</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Dráha motora</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Oneskor. kódu</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Oneskor. prúžku</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Jemné oneskor.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Okno skenu</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Zdroj svetla 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Zdroj svetla 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Počet bodov</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Frekv. kódu</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Oneskor. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Vnútorná</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Vonkajšia</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Doska</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Prúžok</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Interný laserový kód</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>1D kód zrkadla</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>2D kód zrkadla</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Časovo
rozl. fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvant.
bodky fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapísať parametre</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Načítať parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Zosilnenie fluor.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Zosilnenie zlata</translation>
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
        <translation>Prúžok %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Zosilnenie signálu</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Načítať parametre</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapísať parametre</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Neplatný vstup, skontrolujte ho!</translation>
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
        <translation>Skut. poz. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Hodnota CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorky</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analyt</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum a čas</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operátora</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Číslo šarže</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Podanalyt</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Konc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Meno</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Exportujú sa dáta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Pracovisko</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operátora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorky</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Čas&amp;Dátum</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentár</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Typ testu</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Celkový výsledok</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Látka</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Výsledok</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Pomer</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Látka</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Výsledok</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Pomer</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Látka</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Výsledok</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Pomer</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Látka</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Výsledok</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Pomer</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Látka</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Výsledok</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Pomer</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Hodnota</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_SkutPoz</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_SkutPoz</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_SkutPoz</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_SkutPoz</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_SkutPoz</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_SkutPoz</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatívny</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitívny</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slabo pozitívny</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Sér. č. čítačky</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Verzia softvéru čítačky</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval testov</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intenzita línie</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Úspešné</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neúspešné</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Záťažový test</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Predvol. konc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Krivka</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exportovať dáta</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autom. test</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Odoslať do cloudu</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Odoslať do LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Autom. ID vzorky</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funkcie používateľa</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funkcie prístroja</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kontrola polohy karty</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratórny režim</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Č. zákazníka</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Ohrev inkubácie</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Režim interného QR kódu</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID je príliš dlhé. Zmestí sa najviac %1 znakov; čínsky, grécky alebo cyrilský znak zaberie miesto dvoch.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Znaky, ktoré záznam nedokáže uchovať: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bajty, ktoré netvoria znak: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Riadiace znaky (nezobrazené): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Zosilnenie konc.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Prúžok</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Zosilnenie</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Neplatný formát, zadajte znova!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uložené</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Obnoviť predvolené zosilnenie všetkých analytov?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Obnoviť predvolené zosilnenie všetkých šarží?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Obnoviť predvolené ref. rozsahy všetkých analytov?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Pozn.: zosilnenie upravíte ťuknutím na zoznam</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Predošlá</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Ďalšia</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Import konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Č. analytu</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Šarža kódu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Názov analytu</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Šarža reagencie</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Zosilnenie</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Pozn.: ref. rozsah upravíte ťuknutím na zoznam</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Načítava sa nová krivka, čakajte...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Predošlá</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Ďalšia</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Vyradiť</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Č. analytu</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Šarža kódu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Názov analytu</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Šarža reagencie</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Dátum exspirácie</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Vyberte analyt!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Chyba úložiska dát. Treba obnoviť výrobné nastavenia a všetky dáta sa stratia. Pokračovať?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatívny</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitívny</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Jazyk importovaný, reštartujte prístroj na dokončenie aktualizácie!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kazeta bola vybratá, spustite test znova.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Pripravené, spustite test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>História</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Jednotlivý test</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analyty</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Sériový test</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Inštaluje sa, čakajte...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Teplotná krivka</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Chyba pamäte flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Chyba uloženia parametrov kanála</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Porucha detekčnej časti, kontaktujte servis</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Chybný kontrolný súčet dát kanála, chyba konfigurácie</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanál nezodpovedá výrobcovi 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Chybná hodnota parametra kanála</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Chyba motora</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Porucha snímača teploty!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Vypršal časový limit príkazu merania</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Chyba prístroja</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Žiadna ID karta!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Žiadne dáta!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analyt: %1  Šarža: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Chyba komunikácie CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Porucha modulu ohrevu!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analyt %1-%2 importovaný
 Analyt: %3  Šarža: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Neúspešné pokusy o inštaláciu za sebou: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Firmvér dosky %1 nebol nainštalovaný: %2 Súbor bol odložený a znova sa nenainštaluje.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Súbor má %1 bajtov, firmvér dosky má %2 až %3 bajtov.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Firmvér dosky %1 nebol nainštalovaný: %2 Súbor bol odstránený.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Zmena jazyka vyžaduje reštart. Pokračovať?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Používateľ</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamätať heslo</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autom. prihlásenie</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Nesprávne používateľské meno alebo heslo!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Komunikácia s mechanikou zlyhala, skontrolujte prístroj!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID karta</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Tlačiareň</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Tepl.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Poloha skenovania</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Čítať obč.
preukaz</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centrovanie bodu</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Polohový spínač</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test záťaže</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Odoslanie CAN zlyhalo</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Zápis ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Chyba ID karty: ID karta nebola zistená</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Chyba ID karty: žiadne dáta</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Čítanie/zápis ID karty OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Chyba čítania/zápisu ID karty</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Chcete teraz reštartovať prístroj a dokončiť aktualizáciu?
Aby ste predišli strate dát, pred reštartom exportujte záznamy testov.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Teraz nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Pridajte nový typ testu naskenovaním QR kódu priloženého v balení testov.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Nastavenia siete</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>IP adresa PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Port PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Pripojenie zlyhalo!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Žiadna sieť</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Chyba pri získaní URL na stiahnutie verzie!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Nepodarilo sa získať informácie o aktualizácii</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Šošovka čítačky je znečistená, kontaktujte nadriadeného!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Test nie je vložený správne alebo je šošovka čítačky znečistená. Vložte test znova; ak sa správa zobrazí znova, kontaktujte nadriadeného!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Nastavenia LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Port LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Sériový</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Vzdialená IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Vzdialený port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protokol LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokol 1 (1 kanál)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokol 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Odoslať do LIS po každom teste</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Softvér PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Občiansky preukaz</translation>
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
        <translation>Meno</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Pohlavie</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Vek</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Laborant</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Čas tlače</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Typ vzorky</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Inštitúcia</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Číslo OP</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Č. šarže</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Čas odberu</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. rozsah</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Obsah výtlačku</translation>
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
        <translation>Port tlačiarne nie je otvorený: nič sa nevytlačilo.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Tlačiareň neprijala celý výtlačok.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Úspešné</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neúspešné</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Dátum/čas: </translation>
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
        <translation>Overenie: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Teplota: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 línie</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 línie</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 línie</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 línií</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Typ testu: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Protokol o teste</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Cieľ C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Prah C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cieľ</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Prah (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Namerané</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Čas KK</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Výsledok KK</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Predvolená</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Skutočná</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Predošlý</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Ďalší</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Hodnota T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Cieľ T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Prah T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Hodnota T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Cieľ T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Prah T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Žiadny predošlý záznam</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Predošlý záznam sa nepodarilo načítať</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Žiadny ďalší záznam</translation>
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
        <translation>1. potvrdenie</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. potvrdenie</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Zamietnuté</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originál</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Pozitívna kontrola</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Kontrola zvieraťa</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatívny</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slabo pozitívny</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitívny</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB kľúč sa nenašiel!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nepodarilo sa načítať typy testov</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referenčný rozsah</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Č. produktu (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Prúžok</translation>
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
        <translation>Typ vzorky</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Výsledok %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Pozn.: viac rozsahov oddeľte bodkočiarkou (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Nesprávne číslo analytu!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Uložené</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Uloženie zlyhalo</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Obnoviť predvolené referenčné rozsahy?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Obnovenie zlyhalo</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Č. OP:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID vzorky:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Pohlavie:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Vek:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Uložené</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>R</translation>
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
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Načítať obč. preukaz</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Info o analyte</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID vzorky:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Č. OP:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Meno:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Pohlavie:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Vek:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Laborant:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Odstrániť %1?</translation>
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
        <translation>Žiadne dáta pre analyt %1, šaržu %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funkcie</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Ukončiť režim</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Zadajte heslo správcu</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Nesprávne heslo, zadajte ho znova!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Výrobný režim</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Sieť</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Pozn.: prístroj vie iba ohrievať. Cieľovú teplotu pod teplotou okolia nemožno presne udržať!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Aktuálny cieľ (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Cieľ. teplota</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompenzácia</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastaviť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Cieľová teplota mimo rozsahu</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Teplota nastavená</translation>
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
        <translation>R</translation>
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
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Systémový čas sa nepodarilo nastaviť!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Aktualizácia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O prístroji</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Pozície C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Export logu</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Obnoviť výrobné nastavenia?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopírovanie logbak.txt zlyhalo!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopírovanie log.txt zlyhalo!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopírovanie dokončené!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Uloženie firmvéru zlyhalo, stiahnite ho znova!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Nový firmvér je stiahnutý. Reštartovať prístroj teraz a dokončiť aktualizáciu?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Firmvér je stiahnutý. Chcete aktualizáciu nainštalovať teraz? Po dokončení inštalácie sa prístroj automaticky reštartuje.</translation>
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
        <translation>Nastavenia WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Aktuálna WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Dostupné WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Odpojiť</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Pripája sa, čakajte</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Pripojiť k</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Heslo pre %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Nesprávne heslo!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Pripája sa k </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Jasnejšie</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Tmavšie</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Jas: úroveň %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Vyberte test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Načítať novú krivku</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analyt sa nepodarilo vybrať</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Ako sa chcete pripojiť k internetu?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Pripojiť ethernetovým káblom</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Zatiaľ preskočiť</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Vyberte spôsob exportu</translation>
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
        <translation>Zrušiť</translation>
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
        <translation>Medzera</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Backspace</translation>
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
        <translation>Zavrieť</translation>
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
        <translation>Zavrieť</translation>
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
        <translation>Dátum/čas</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorky</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Synchronizované:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Výsledky testov</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Predch. strana</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Ďalšia strana</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatívny</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitívny</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Slabo pozitívny</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Export dát dokončený!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Chyba exportu dát!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Vyberte dáta na export</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Všetky dáta</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Vybrať dáta</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Žiadne dáta!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Nesprávne heslo!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Naozaj chcete vymazať záznamy?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Záznamy vymazané!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Vymazanie záznamov zlyhalo!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Záznamy testov</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Spustiť test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Prihlásiť sa teraz </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Teraz sa odporúča overovací test. Pred testom si pripravte teplomer a overovací prúžok. Overovacie testy spustíte v nastaveniach.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Nesprávne heslo!</translation>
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
        <translation>Vypršal časový limit odpovede, skúste to znova!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Požiadavka zlyhala, chybové hlásenie:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Chyba komunikácie rozhrania</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Prijaté dáta nie sú vo formáte JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Chyba formátu prijatých dát JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token nie je reťazec</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Chyba formátu prijatých dát JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Chyba formátu prijatých dát JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Chyba formátu prijatých dát JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Chyba formátu prijatých dát JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Chyba formátu prijatých dát JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Chyba formátu prijatých dát JSON: id nie je celé číslo</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Chyba formátu prijatých dát JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Chyba prihlásenia, chybové hlásenie:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Chyba prihlásenia</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Chyba pri získavaní údajov používateľa, chybové hlásenie:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Údaje používateľa sa nepodarilo získať</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Typy testov sa nepodarilo načítať, chybové hlásenie:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nepodarilo sa načítať typy testov</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Chyba formátu prijatých dát JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analyty pracoviska neuložené</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Údaje o pracovisku sa nepodarilo získať, chybové hlásenie:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Údaje o pracovisku sa nepodarilo získať</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Informácie o aktualizácii sa nepodarilo získať, chybové hlásenie:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Pripojte sieťový kábel a skúste to znova</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Pripojenie k sieti zlyhalo!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>odpoveď je väčšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server odpovedal %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>hlavička odpovede je dlhšia ako %1 bajtov</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>odpoveď nie je platné HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adresa nie je adresa http ani https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>dĺžka odpovede nie je uvedená</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>odpoveď je kódovaná (%1) a nedá sa prečítať</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Riadok %1 sa neimportoval (ID vzorky %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Meno je príliš dlhé. Zmestí sa najviac %1 znakov; čínsky, grécky alebo cyrilský znak zaberie miesto dvoch.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Čítanie sa zastavilo na riadku %1: bunka %2 je prázdna alebo neobsahuje text. Neprečítal sa ten riadok ani riadky pod ním.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Riadky pod riadkom %1 sa neprečítali: naraz sa prečíta najviac %2 riadkov informácií o vzorkách.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Číslo OP je príliš dlhé. Zmestí sa najviac %1 znakov; čínsky, grécky alebo cyrilský znak zaberie miesto dvoch.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Časovač nečinnosti inkubácie</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Automaticky zastaviť ohrev, keď sa netestuje</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hodina</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 hodiny</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 hodiny</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 hodiny</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 hodiny</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 hodiny</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 hodiny</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 hodiny</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 hodín</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Čas spustenia inkubácie</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Vyberte čas, kedy inkubátor každý deň začne ohrievať</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Pridať čas</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Nastavenie inkubátora</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Čas spustenia inkubácie</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Časovač nečinnosti inkubácie</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcia „Iba čítať“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Vložte teplomer do inkubačného priestoru kazety podľa návodu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Porucha modulu ohrevu!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Porucha snímača teploty!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Prístroj sa zahrieva na cieľovú teplotu, chvíľu počkajte a skúste to neskôr!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Vyberte teplomer a vložte overovací prúžok</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Overuje sa pripojenie k internetu</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Čítačka sa synchronizuje s cloudom</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Načítavajú sa typy testov z cloudu</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Sťahuje sa, čakajte</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Naozaj to chcete označiť ako pozitívnu kontrolu?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Označiť ako pozitívnu kontrolu</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Označiť ako kontrolu zvieraťa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Nastavenia siete môže meniť iba kvalifikovaný personál</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Získať IP adresu automaticky</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP prístroja</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maska podsiete</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Predvolená brána</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresa servera</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Port servera</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Zadajte číslo strany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Vstup obsahuje chybu, skontrolujte ho!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Nesprávne zadaný rozsah strán!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Vyberte typ testu</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 línie</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 línie</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 línie</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 línií</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synchronizované:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>História overení</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Predch. strana</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Ďalšia strana</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Dátum/čas</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Interval testov</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Úspešné</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neúspešné</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Export dát dokončený!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Chyba exportu dát!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Žiadne dáta!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Vyberte teplomer a vložte štandardnú kazetu s 5 líniami</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Spustiť test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Vložte štandardnú kazetu s 5 líniami</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Prebieha overovací test!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Chyba motora, reštartujte prístroj!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Vložte test správne!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Výsledky overovacieho testu</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Na úspešné overenie musia byť teplota aj overenie v požadovaných medziach. &#x2028;&#x2028;Čítačka musí byť pre každú testovaciu líniu v požadovanom rozsahu pomeru 1,0&#xa0;±&#xa0;0,1 a teplota v rozsahu ±&#xa0;2,0 stupňa.</translation>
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
        <translation>Komentovať</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Výsledky overovacieho testu</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Neúspešné overenie znamená, že inkubátor alebo skener nepracuje podľa špecifikácií. Kontaktujte nadriadeného.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Úspešné overenie potvrdzuje, že inkubátor aj skener pracujú podľa špecifikácií.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Dátum a čas:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Stav odoslania:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Teplota:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Meranie:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Tlačiť výsledok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Poz. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Skut. poz. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Hodnota CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Hodnota T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Overenie úspešné</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Overenie neúspešné</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 línie</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 línie</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 línie</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 línií</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Úspešné</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Neúspešné</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronizované</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesynchronizované</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Pripravené na spustenie testu</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubovať a čítať</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Iba čítať</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operátor:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID vzorky:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubovať a čítať</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Spustiť test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Pripravené na opakované čítanie</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Upravte testovací prúžok a test znova načítajte</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Čítať</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Pripravené na potvrdzujúci test</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Pripravené na druhý potvrdzujúci test</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Pripravte novú inkubovanú vzorku</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Pripravte novú vzorku na test</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Naneste mlieko na kazetu a zasuňte kazetu úplne do čítačky</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Chyba motora, reštartujte prístroj!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Prebieha sériový test!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Porucha modulu ohrevu!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Porucha snímača teploty!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Regulácia teploty je vypnutá. Zapnúť reguláciu teploty?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skenuje sa QR kód</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR kód sa nedá prečítať. Zasuňte kazetu úplne do čítačky.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR kód na kazete už bol použitý. Vložte novú kazetu.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Vybraný typ testu nezodpovedá QR kódu na kazete.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Vložte test správne!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Spustiť potvrdzujúci test</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Spustiť druhý potvrdzujúci test</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Spustiť nový test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Vložená kazeta už bola inkubovaná. Test iba načítajte.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubácia %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kazeta bola vybratá, spustite test znova.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Prebieha test!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Zrušiť test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Cieľová teplota: %1, ešte nebola dosiahnutá, čakajte...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skenuje sa QR kód</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Zatiaľ preskočiť</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Pokračujte naskenovaním QR kódu</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Pre pokračovanie naskenujte QR kód </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>novo inkubovanej vzorky</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR kód už bol naskenovaný</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analyt nezodpovedá!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skenuje sa QR kód</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skenovať</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR kód sa nedá prečítať. Zasuňte kazetu úplne do čítačky.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR kód na kazete už bol použitý. Vložte novú kazetu.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Vybraný typ testu nezodpovedá QR kódu na kazete.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Naneste mlieko na kazetu&#x2028;a zasuňte kazetu úplne do čítačky</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Naskenujte alebo ručne zadajte ID operátora</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Naskenujte alebo ručne zadajte údaje o teste</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operátora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID vzorky</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Plán overovacích testov</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Zadajte počet testov medzi dvoma overeniami</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Počet testov</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Spustiť overenie teraz</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>História overení</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Vstup obsahuje chybu, skontrolujte ho!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Počet testov musí byť väčší ako nula!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Úspešne uložené!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Overovací test sa odporúča aspoň raz za mesiac. Pred testom si pripravte teplomer a štandardnú kazetu.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Jas obrazovky</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Tmavšie</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Jasnejšie</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Jas obrazovky sa nepodarilo zmeniť.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Vybrať dáta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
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
        <translation>Vyberte šaržu</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Číslo šarže:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analyt sa nepodarilo vybrať</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Vyberte dátum</translation>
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
        <translation>Vyberte varianty testov</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Výber môžete neskôr kedykoľvek zmeniť</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Pridať nový typ testu</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>Import %1 úspešný</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import zlyhal!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Chyba formátu QR kódu!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 už je k dispozícii</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Chyba importu %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Načítavajú sa dostupné typy testov!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Pridajte nový typ testu naskenovaním QR kódu priloženého v balení testov.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Angličtina</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemčina</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francúzština</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugalčina</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruština</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Španielčina</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turečtina</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovenčina</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabčina</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poľština</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Gréčtina</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Taliančina</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fínčina</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litovčina</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estónčina</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Maďarčina</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumunčina</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovinčina</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dánčina</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albánčina</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrajinčina</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorvátčina</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srbčina</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulharčina</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedónčina</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Švédčina</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Švajčiarska nemčina</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Vyberte jazyk</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Aktualizovať jazyky z USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Zmena jazyka vyžaduje reštart. Pokračovať?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Súbor jazykového balíka sa nenašiel!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Chyba importu jazykového balíka!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Jazyk importovaný, reštartujte prístroj na dokončenie aktualizácie!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Vyberte typ vzorky</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Najprv dokončite nový test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Vyberte pripojenie Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Pripojené</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Pripája sa, čakajte</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Pripojiť k</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Heslo Wi-Fi pre %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Neplatné heslo!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Pripája sa k </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Pripojenie Wi-Fi zlyhalo, skontrolujte heslo</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Heslo Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Nesprávne heslo!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Pripája sa k </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Vybrať jazyk</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Vybrať typy testov</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Overovací test</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Pripojiť k internetu</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Nastavenie tlačiarne</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Nastavenie QR kódu</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Nastavenie komentárov</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Nastavenie ID vzorky</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Nastavenie ID operátora</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Nastavenie inkubátora</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Nastavenie mikrospínača</translation>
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
        <translation>Dátum &amp;&amp; čas</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Jas obrazovky</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ cloud</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aktualizácie softvéru</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O prístroji</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Nesprávne heslo!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Chcete zapnúť tlač?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Chcete zapnúť komentáre?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Chcete zapnúť skenovanie QR kódov?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Chcete zapnúť export dát do LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Chcete zapnúť ID vzorky?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Chcete zapnúť ID operátora?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Chcete zapnúť inkubátor?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Chcete zapnúť mikrospínač?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcia „Iba čítať“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Neskôr to môžete kedykoľvek zmeniť v nastaveniach.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Teraz nie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Zapnuté: pri testovaní uvidíte možnosti „Iba čítať“ aj „Inkubovať a čítať“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Vypnuté: pri testovaní uvidíte iba možnosť „Inkubovať a čítať“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuté</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Prihláste sa do Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Nesprávne používateľské meno alebo heslo, skúste to znova</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Zatiaľ preskočiť</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Žiadna sieť</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Naozaj sa chcete odhlásiť?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Naozaj chcete preskočiť tento krok?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Pripojenie k internetu zaručuje, že čítačka bude aktuálna a zabezpečená. Neskôr to môžete kedykoľvek zmeniť v nastaveniach.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Áno, zatiaľ preskočiť</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Chcem sa pripojiť k internetu</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Bez prihlásenia zostane čítačka nezabezpečená. Naozaj chcete pokračovať?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Áno, preskočiť</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Inštalovať teraz</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Čaká sa...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Sťahuje sa...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Aktualizácia softvéru môže vymazať dáta v čítačke. Najprv si dáta zálohujte.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Hľadá sa aktualizácia softvéru</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizácia softvéru</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Znova sa pripojte k internetu</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Našla sa nová verzia. Chcete zobraziť aktualizáciu?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>V prístroji je už nainštalovaný najnovší softvér a v cloude nie je novšia verzia.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Slabé pripojenie k sieti, vypršal časový limit! Pokračovať v sťahovaní alebo ho zrušiť?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Sťahovanie nie je dokončené. Chcete ho zastaviť?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Napriek tomu
aktualizovať</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Hlasitosť</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Vypnuté</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Zapnuté</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Kontrola teploty</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Ručne zadajte teplotu zobrazenú na externom teplomere</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Nameraná teplota</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Vstup obsahuje chybu, skontrolujte ho!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Pred zadaním zobrazenej teploty počkajte, kým sa teplota na externom teplomere ustáli. Môže to trvať 1-2 minúty.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Prijať</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Vymazať dáta</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exportovať</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Limit integrálu</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Účinnosť ohrevu</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Regulačné pásmo</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Odoslanie zlyhalo, odošlite znova.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Prijaté</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Komentovať</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Dátum a čas:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Používateľ:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operátor:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID vzorky:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Stav odoslania:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Číslo šarže:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Koncentrácia:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Označiť ako pozitívnu kontrolu</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Znova načítať test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Nesynchronizované</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronizované</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test je negatívny</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test je pozitívny</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test je neplatný</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test je slabo pozitívny</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Spustiť druhý potvrdzujúci test</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Tlačiť výsledok</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Spustiť nový test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Spustiť potvrdzujúci test</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Označiť ako</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Test sa ešte úplne nevyvinul a potrebuje dodatočnú inkubáciu. Výsledky sa čoskoro zobrazia.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Test je neplatný. Ďalšie pokyny vám poskytne nadriadený.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Naozaj sa chcete vrátiť bez dokončenia potvrdzovania?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Naozaj chcete test označiť jednou z týchto možností?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Výsledok vytlačený</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Nastavenie dátumu a času</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Systémový čas sa nepodarilo nastaviť!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Aktualizácia programu</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Aktualizovať program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Aktualizácia cez sieť</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Aktual. úvodnú obr.</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Reštart</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Aktual. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Aktual. os X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Aktual. os Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Aktual. tepl.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB kľúč sa nenašiel, vložte ho a skúste to znova...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Priečinok Update sa nenašiel...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Aktualizácia BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Inštaluje sa aktualizácia, nevypínajte prístroj!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Aktualizácia dokončená!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Aktualizuje sa BIN, čakajte...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nový program sa nenašiel!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Chyba formátu súboru BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopírovanie nového programu zlyhalo!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Aktualizuje sa program, čakajte...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Aktualizačný balík nezodpovedá!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopíruje sa program, čakajte...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program skopírovaný</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Reštartujte prístroj na dokončenie aktualizácie...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Aktualizuje sa úvodná obrazovka, čakajte...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Aktualizuje sa úvodná obrazovka, čakajte...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Súbor úvodnej obrazovky sa nenašiel!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Aktualizácia úvodnej obrazovky zlyhala!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Úvodná obrazovka aktualizovaná!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Pripravuje sa reštart, čakajte...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Doska neodpovedala na aktualizáciu firmvéru.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB kľúč sa nenašiel, skontrolujte, či je vložený, a skúste to znova...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Priečinok Update sa nenašiel...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Aktualizačný balík nezodpovedá!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Chyba formátu súboru BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Chyba kopírovania súboru BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Balík sa nenašiel. Skontrolujte, či je balík tar v priečinku Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopírovanie nového programu zlyhalo!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Chcete teraz reštartovať prístroj a dokončiť aktualizáciu?
Aby ste predišli strate dát, pred reštartom exportujte záznamy testov.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizácie softvéru</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Aktualizácia z USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Aktualizácia cez sieť</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Výrobné nastavenia</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Aktualizácia softvéru môže vymazať dáta v čítačke. Najprv si dáta zálohujte.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Napriek tomu
aktualizovať</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Aktualizuje sa program, čakajte...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Žiadna sieť</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Zadajte heslo</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Nesprávne heslo!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Databázu sa nepodarilo obnoviť. Nastavenia sú obnovené, záznamy testov zostali zachované.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Odporúča sa overenie</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Spustiť overenie teraz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Teraz sa odporúča overovací test. Pred testom si pripravte teplomer a overovací prúžok. Overovacie testy môžete naplánovať aj v nastaveniach.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Zadajte heslo pripojenia Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Napíšte komentár k výsledku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Údaje o teste</translation>
    </message>
</context>
</TS>
