<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>Adres MAC LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>Adres MAC WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Edycja numeru</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Wprowadź numer seryjny</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numer seryjny:</translation>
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
        <translation>Wprowadź ID próbki</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Próbki w kolejce ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Aktualizacja krzywej</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Sieć</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Tworzenie kopii zapasowej płyty sterującej talerza, proszę czekać!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Tworzenie kopii zapasowej płyty sterującej testu, proszę czekać!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Tworzenie kopii zapasowej płyty kanałów, proszę czekać!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Odzyskiwanie płyty sterującej testu, proszę czekać!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Przywracanie płyty sterującej talerza, proszę czekać!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Przywracanie płyty kanałów, proszę czekać!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Błąd komunikacji, kopia parametru 1 płyty sterującej testu nie powiodła się!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Błąd komunikacji, kopia parametru 2 płyty sterującej testu nie powiodła się!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Błąd komunikacji, odzyskanie parametru 1 płyty sterującej testu nie powiodło się!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Błąd komunikacji, odzyskanie parametru 2 płyty sterującej testu nie powiodło się!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Kopia danych
płyty talerza</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Kopia danych
płyty sterującej</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kopia danych
płyty kanałów</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Odzyskanie danych
płyty talerza</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Odzyskanie danych
płyty sterującej</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Odzyskanie danych
płyty kanałów</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Utworzyć kopię płyty sterującej testu?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Kopiowanie parametru 1 płyty sterującej testu…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Przywrócić parametry płyty sterującej testu?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Rozpoczęcie odzyskiwania danych 1 płyty sterującej…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Przywrócić parametry płyty sterującej talerza?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Przywrócić parametry płyty kanałów?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Utworzyć kopię płyty sterującej talerza?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Wymienić płytę kanałów?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Zwrócone dane nie są w formacie JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Słabe połączenie sieciowe, przekroczono limit czasu</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Błąd logowania, komunikat błędu:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Błąd logowania</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Wartość logowania zawiera znak nowej linii</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Nazwa użytkownika, hasło lub ID klienta za długie</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Błąd pobierania rodzajów testów!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Błąd formatu zwróconych danych JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Błąd pobierania danych placówki</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Weryfikacja pakietu aktualizacji nie powiodła się, pobierz go ponownie!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Nie udało się pobrać pakietu aktualizacji, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Błąd formatu zwróconych danych JSON: id nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Nazwa użytkownika lub hasło są za długie, aby zalogować się przez Wi-Fi. Każde mieści najwyżej %1 znaków; litera z akcentem lub spoza alfabetu łacińskiego liczy się jako dwa, znak chiński jako trzy.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Dane KJ: wprowadź ręcznie lub zaimportuj kartę ID KJ!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Paski:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Pasek:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importuj kartę ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KJ</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Zatrzymaj KJ</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Zapisy</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Wg T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Wg T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Dane KJ:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Poz. odn. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Poz. odn. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Cel C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Próg C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Metoda KJ:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Próg (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Wynik KJ:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Wartość C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Wartość T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Wartość T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>Trwa kontrola jakości...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Analit KJ utracił ważność!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Zaimportowano dane KJ!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Brak danych KJ!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Wsuń pasek do końca!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Trwa test pojedynczy!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Trwa test zbiorczy!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Rozpocznij KJ</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Najpierw wykonaj KJ!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Pasek %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KJ zaliczona</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KJ niezaliczona, skontaktuj się z producentem!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Niezaliczone: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Goły pasek</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kaseta</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Zakres: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Stara karta</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test kasety</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test paska</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Nieprawidłowe dane, sprawdź!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Zapisano!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Zmiany nie są zapisane. Wyjść mimo to?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Przywrócić domyślne pozycje C/T?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Przywrócono!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n linia</numerusform>
            <numerusform>%n linie</numerusform>
            <numerusform>%n linii</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n linia:</numerusform>
            <numerusform>%n linie:</numerusform>
            <numerusform>%n linii:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Zadana</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Rzeczywista</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Wartość T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testowanie...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Nie udało się zapisać wyniku testu!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Brak pełnej kopii parametrów płyty sterującej testu, odzyskiwanie odrzucone!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Błąd inicjalizacji CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Import karty ID nie powiódł się, spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Kopia parametrów nie powiodła się, spróbuj ponownie!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Kopiowanie parametru 2 płyty sterującej testu…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Kopia parametrów utworzona, przejdź do wymiany płyty!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Dane wysłane i odebrane różnią się, odzyskanie parametru 1 nie powiodło się!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Rozpoczęcie odzyskiwania danych 2 płyty sterującej…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Odzyskiwanie danych płyty sterującej testu zakończone!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Odczyt ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Brak obrazu oprogramowania do wysłania do płytki.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Obraz oprogramowania przekracza %1 bajtów.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Płytka przestała odpowiadać podczas aktualizacji.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Płytka zażądała strony %1 obrazu o %2 stronach.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Nie można odczytać strony %1 obrazu oprogramowania.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Płytka nie mogła wymazać pamięci flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Płytka wysłała nieznane żądanie (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Płytka nie zakończyła aktualizacji w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Płytka wciąż żądała strony %1 obrazu.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Wzmocn.</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Jednorodność</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Dziel. CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescencja</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Częst. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Opóźn. fazy</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Częst. próbk.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Rozdz. czasowa</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kropki kwant.</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Skok silnika</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Opóźn. skan. kodu</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Opóźn. skan. paska</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Korekta opóźn.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Okno skanu</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Źródło światła 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Źródło światła 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Punkty próbk.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Częst. kodu</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Opóźn. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Wewn.</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Zewn.</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Płyta</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Pasek</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Wewn. kod laserowy</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Kod 1D lustra</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Kod 2D lustra</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fluor.
rozdz. czas.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fluor. kropek
kwant.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapisz parametry</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Odczytaj parametry</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Wzmocn. fluoresc.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Wzmocn. złota</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Jednorodn. fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Jednorodn. złota</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Pasek %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Wzmocn. sygnału</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Odczytaj parametry</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Zapisz parametry</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Nieprawidłowe dane, sprawdź!</translation>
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
        <translation>Rzecz. poz. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Wartość CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatora</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numer serii</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Podanalit</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Stęż.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieważny</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nazwisko</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Eksport danych</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Placówka</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Rodzaj testu</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Wynik ogólny</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substancja</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Wynik</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Stosunek</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substancja</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Wynik</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Stosunek</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substancja</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Wynik</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Stosunek</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substancja</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Wynik</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Stosunek</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substancja</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Wynik</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Stosunek</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Wartość</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_PozRzecz</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_PozRzecz</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_PozRzecz</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_PozRzecz</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_PozRzecz</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_PozRzecz</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Słabo dodatni</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieważny</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Nr seryjny czytnika</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Wersja oprogr. czytnika</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Odstęp testów</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensywność linii</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Udana</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nieudana</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Wygrzewanie</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Zadane stęż.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Eksportuj dane</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Prześlij do chmury</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Prześlij do LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Auto ID próbki</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funkcje użytkownika</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funkcje urządzenia</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kontrola poz. karty</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Tryb laboratoryjny</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Nr klienta</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Grzanie inkubacji</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Tryb wewn. kodu QR</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID jest za długi. Mieści się najwyżej %1 znaków; znak chiński, grecki lub cyrylicki zajmuje miejsce dwóch.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Znaki, których zapis nie może przechować: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bajty, które nie tworzą znaku: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Znaki sterujące (niewidoczne): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Wzmocn. stężenia</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Pasek</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Nieprawidłowy format, wprowadź ponownie!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Przywrócić domyślne wzmocnienia wszystkich analitów?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Przywrócić domyślne wzmocnienia wszystkich serii?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Przywrócić domyślne zakresy ref. wszystkich analitów?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Uwaga: dotknij listy, aby edytować wzmocnienie</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importuj konfig.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Nr analitu</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Seria kodu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nazwa analitu</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Seria odczynnika</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Uwaga: dotknij listy, aby edytować zakres referencyjny</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Odczyt nowej krzywej, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Nr analitu</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Seria kodu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nazwa analitu</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Seria odczynnika</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Data ważności</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Wybierz analit!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Błąd zapisu danych. Wymagany jest reset fabryczny, wszystkie dane zostaną utracone. Kontynuować?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Język zaimportowany, uruchom ponownie, aby dokończyć aktualizację!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaseta została wyjęta, rozpocznij test ponownie.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Gotowe, rozpocznij test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Test pojedynczy</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Anality</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Test zbiorczy</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Instalowanie, proszę czekać...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Krzywa temperatury</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Błąd pamięci flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Błąd zapisu parametrów kanału</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Uszkodzony element detekcji, skontaktuj się z serwisem</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Błąd sumy kontrolnej kanału, błąd konfiguracji</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanał niezgodny z producentem 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Błędna wartość parametru kanału</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Błąd silnika</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Nieprawidłowy czujnik temperatury!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Przekroczono czas polecenia próbkowania</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Błąd urządzenia</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Brak karty ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Brak danych!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Błąd importu!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analit: %1  Seria: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Błąd komunikacji CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Nieprawidłowy moduł grzania!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Zaimportowano analit %1-%2
 Analit: %3  Seria: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Nieudane próby instalacji z rzędu: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Oprogramowanie płytki %1 nie zostało zainstalowane: %2 Plik odłożono i nie zostanie ponownie zainstalowany.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Plik ma %1 bajtów, a oprogramowanie płytki ma od %2 do %3 bajtów.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Oprogramowanie płytki %1 nie zostało zainstalowane: %2 Plik usunięto.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Zmiana języka wymaga ponownego uruchomienia. Kontynuować?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Zapamiętaj hasło</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autologowanie</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Błędny użytkownik lub hasło!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Błąd komunikacji z mechanizmem, sprawdź urządzenie!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Karta ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Poz. skanowania</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Dotyk</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Czytaj dowód
osobisty</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centrowanie plamki</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Czujnik położenia</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test obciążenia</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Błąd wysyłania CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Zapis ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Błąd karty ID: nie wykryto karty ID</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Błąd karty ID: brak danych</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Odczyt/zapis karty ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Błąd odczytu/zapisu karty ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Czy uruchomić teraz ponownie urządzenie, aby dokończyć aktualizację?
Aby uniknąć utraty danych, przed ponownym uruchomieniem wyeksportuj zapisy testów.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Dodaj nowy rodzaj testu, skanując kod QR dołączony do zestawu testowego.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Adres IP PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Port PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Połączenie nieudane!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Błąd pobierania adresu URL wersji!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Nie udało się pobrać informacji o aktualizacji</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Soczewka czytnika jest brudna, skontaktuj się z kierownikiem!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Test nie jest prawidłowo włożony lub soczewka czytnika jest brudna. Włóż test ponownie; jeśli komunikat powróci, skontaktuj się z kierownikiem!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Ustawienia LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Port LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Szeregowy</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Zdalny IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Zdalny port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protokół LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokół 1 (1 kanał)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokół 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Prześlij do LIS po każdym teście</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Program na PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Dowód osobisty</translation>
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
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Badający</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Czas wydruku</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Rodzaj próbki</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Placówka</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Nr dokumentu</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Nr serii</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Czas pobrania</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Zakres ref.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Zawartość wydruku</translation>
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
        <translation>Port drukarki nie jest otwarty: nic nie wydrukowano.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Drukarka nie przyjęła całego wydruku.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Udana</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nieudana</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Data/godzina: </translation>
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
        <translation>Weryfikacja: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linie</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linie</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linie</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linii</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Rodzaj testu: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Raport z testu</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Cel C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Próg C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Próg (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Zmierzona</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Czas KJ</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Wynik KJ</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Zadana</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Rzeczywista</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Wartość T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Cel T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Próg T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Wartość T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Cel T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Próg T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Brak poprzedniego zapisu</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Nie można odczytać poprzedniego zapisu</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Brak następnego zapisu</translation>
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
        <translation>1. potwierdzenie</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. potwierdzenie</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Odrzucony</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginalny</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Kontrola dodatnia</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Kontrola zwierzęca</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Słabo dodatni</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieważny</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Nie znaleziono pendrive&apos;a!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nie udało się pobrać rodzajów testów</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Zakres referencyjny</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Nr produktu (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Pasek</translation>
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
        <translation>Rodzaj próbki</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Wynik %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Uwaga: oddziel kilka zakresów średnikiem (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Błędny numer analitu!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Przywrócić domyślne zakresy referencyjne?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Przywracanie nieudane</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Nr dok.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Męska</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Żeńska</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID próbki:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Wiek:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Zapisano</translation>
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
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Odczytaj dowód osobisty</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Informacje o analicie</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID próbki:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Nr dok.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Męska</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Żeńska</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Wiek:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Badający:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Usunąć %1?</translation>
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
        <translation>Brak danych analitu %1, seria %2</translation>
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
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Wyjdź z trybu</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Wprowadź hasło administratora</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Błędne hasło, wprowadź ponownie!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Tryb fabryczny</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Sieć</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Uwaga: urządzenie może tylko grzać. Cel poniżej temperatury otoczenia nie może być dokładnie utrzymany!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Bieżący cel (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensacja</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Temperatura docelowa poza zakresem</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura ustawiona</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Godzina</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Nie udało się ustawić czasu systemowego!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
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
        <translation>Eksport logu</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Kopiowanie logbak.txt nie powiodło się!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Kopiowanie log.txt nie powiodło się!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopiowanie zakończone!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Zapis oprogramowania układowego nie powiódł się, pobierz je ponownie!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Pobrano nowe oprogramowanie układowe. Uruchomić teraz ponownie urządzenie, aby dokończyć aktualizację?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Pobieranie oprogramowania układowego zakończone, zainstalować aktualizację teraz? Urządzenie uruchomi się ponownie automatycznie po zakończeniu instalacji.</translation>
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
        <translation>Ustawienia WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Bieżąca WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Dostępne sieci WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Łączenie, proszę czekać</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Połącz z</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Hasło do %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Błędne hasło!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Łączenie z </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Jaśniej</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Ciemniej</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Jasność: poziom %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Wybierz test do wykonania</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Odczytaj nową krzywą</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Nie można wybrać analitu</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Jak chcesz połączyć się z internetem?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Połącz kablem Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Pomiń na razie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Wybierz metodę eksportu</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Spacja</translation>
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
        <translation>Zamknij</translation>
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
        <translation>Zamknij</translation>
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
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Zsynchr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Wyniki testów</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Poprz. strona</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Nast. strona</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Ujemny</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dodatni</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Słabo dodatni</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieważny</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Eksport danych zakończony!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Błąd eksportu danych!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Wybierz dane do eksportu</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Wszystkie dane</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Wybierz dane</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Brak danych!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Błędne hasło!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Czy na pewno wyczyścić zapisy?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Zapisy wyczyszczone!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Nie udało się wyczyścić zapisów!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Zapisy testów</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Wykonaj test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Zaloguj się teraz </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Na tym etapie zalecany jest test weryfikacyjny. Przed testem przygotuj termometr i pasek weryfikacyjny. Testy weryfikacyjne możesz uruchomić w ustawieniach.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Błędne hasło!</translation>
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
        <translation>Przekroczono czas odpowiedzi, spróbuj ponownie!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Żądanie nie powiodło się, komunikat błędu:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Błąd komunikacji interfejsu</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Zwrócone dane nie są w formacie JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Błąd formatu zwróconych danych JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token nie jest ciągiem znaków</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Błąd formatu zwróconych danych JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Błąd formatu zwróconych danych JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Błąd formatu zwróconych danych JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Błąd formatu zwróconych danych JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Błąd formatu zwróconych danych JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Błąd formatu zwróconych danych JSON: id nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Błąd formatu zwróconych danych JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Błąd logowania, komunikat błędu:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Błąd logowania</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Błąd pobierania danych użytkownika, komunikat błędu:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Nie udało się pobrać danych użytkownika</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Nie udało się pobrać rodzajów testów, komunikat błędu:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Nie udało się pobrać rodzajów testów</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Błąd formatu zwróconych danych JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Anality placówki niezapisane</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Nie udało się pobrać danych placówki, komunikat błędu:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Nie udało się pobrać danych placówki</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Nie udało się pobrać informacji o aktualizacji, komunikat błędu:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Podłącz kabel sieciowy i spróbuj ponownie</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Połączenie sieciowe nieudane!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>odpowiedź przekracza %1 bajtów</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serwer odpowiedział %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>nagłówek odpowiedzi przekracza %1 bajtów</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>odpowiedź nie jest poprawnym HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adres nie jest adresem http ani https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>odpowiedź nie podaje swojej długości</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>odpowiedź jest zakodowana (%1) i nie można jej odczytać</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Wiersz %1 nie został zaimportowany (ID próbki %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Nazwisko jest za długie. Mieści się najwyżej %1 znaków; znak chiński, grecki lub cyrylicki zajmuje miejsce dwóch.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Odczyt zatrzymał się na wierszu %1: komórka %2 jest pusta lub nie zawiera tekstu. Ani ten wiersz, ani wiersze poniżej nie zostały odczytane.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Wiersze poniżej wiersza %1 nie zostały odczytane: jednorazowo odczytuje się najwyżej %2 wierszy informacji o próbkach.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Numer dokumentu jest za długi. Mieści się najwyżej %1 znaków; znak chiński, grecki lub cyrylicki zajmuje miejsce dwóch.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Wyłącznik czasowy inkubacji</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Automatycznie wyłącz grzanie, gdy testy nie są wykonywane</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 godziny</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 godziny</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 godziny</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 godziny</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 godziny</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 godziny</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 godziny</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 godzin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Godzina startu inkubacji</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Wybierz godzinę, o której inkubator codziennie zacznie grzać</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Dodaj godzinę</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Ustawienia inkubatora</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Godzina startu inkubacji</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Wyłącznik czasowy inkubacji</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcja Tylko odczyt</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Umieść termometr w strefie inkubacji kasety zgodnie z instrukcją</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Nieprawidłowy moduł grzania!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Nieprawidłowy czujnik temperatury!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Urządzenie nagrzewa się do temperatury docelowej, zaczekaj chwilę i spróbuj ponownie później!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Wyjmij termometr i włóż pasek weryfikacyjny</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Sprawdzanie połączenia z internetem</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Czytnik synchronizuje się z chmurą</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Pobieranie rodzajów testów z chmury</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Pobieranie, proszę czekać</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Czy na pewno oznaczyć jako kontrolę dodatnią?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Oznacz jako kontrolę dodatnią</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Oznacz jako kontrolę zwierzęcą</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Ustawienia sieci powinien zmieniać tylko wykwalifikowany personel</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Uzyskaj adres IP automatycznie</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP urządzenia</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Brama domyślna</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Port serwera</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Wprowadź numer strony</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Błąd we wprowadzonych danych, sprawdź!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Błędnie wprowadzony zakres stron!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Wybierz rodzaj testu</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linie</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linie</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linie</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linii</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Zsynchr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historia weryfikacji</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Poprz. strona</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Nast. strona</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Odstęp testów</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Udana</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nieudana</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Eksport danych zakończony!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Błąd eksportu danych!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Brak danych!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Wyjmij termometr i włóż kasetę wzorcową z 5 liniami</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Włóż kasetę wzorcową z 5 liniami</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Trwa test weryfikacyjny!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Błąd silnika, uruchom ponownie!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Włóż test prawidłowo!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Wyniki testu weryfikacyjnego</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Aby test weryfikacyjny się powiódł, temperatura i weryfikacja muszą mieścić się w wymaganych granicach. &#x2028;&#x2028;Czytnik musi mieścić się w zakresie stosunku 1,0&#xa0;±&#xa0;0,1 dla każdej linii testowej, a temperatura w zakresie ±&#xa0;2,0 stopnia.</translation>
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
        <translation>Skomentuj</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Wyniki testu weryfikacyjnego</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Nieudana weryfikacja oznacza, że inkubator lub skaner nie działa zgodnie ze specyfikacją. Skontaktuj się z przełożonym.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Udana weryfikacja potwierdza, że inkubator i skaner działają zgodnie ze specyfikacją.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data i godzina:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Przesłanie:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Odczyt:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Drukuj wynik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Poz. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Rzecz. poz. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Wartość CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Wartość T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Weryfikacja udana</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Weryfikacja nieudana</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linie</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linie</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linie</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linii</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Udana</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nieudana</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Zsynchronizowano</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Niezsynchronizowano</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Gotowy do testu</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkubuj i odczytaj</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Tylko odczyt</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID próbki:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkubuj i odczytaj</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Gotowy do ponownego odczytu</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Popraw pasek testowy i odczytaj test ponownie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Odczytaj</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Gotowy do testu potwierdzającego</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Gotowy do drugiego testu potwierdzającego</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Przygotuj nową inkubowaną próbkę</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Przygotuj nową próbkę</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Nanieś mleko na kasetę i wsuń kasetę do końca do czytnika</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Błąd silnika, uruchom ponownie!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Trwa test zbiorczy!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Nieprawidłowy moduł grzania!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Nieprawidłowy czujnik temperatury!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Kontrola temperatury jest wyłączona, czy ją włączyć?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skanowanie kodu QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Nie można odczytać kodu QR. Wsuń kasetę do końca do czytnika.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kod QR na kasecie został już użyty. Włóż nową kasetę.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Wybrany rodzaj testu nie pasuje do kodu QR na kasecie.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Włóż test prawidłowo!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Wykonaj test potwierdzający</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Wykonaj drugi test potwierdz.</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Wykonaj nowy test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Włożona kaseta była już inkubowana. Wykonaj tylko odczyt testu.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkubacja %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaseta została wyjęta, rozpocznij test ponownie.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Testowanie!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Anulować test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Temperatura docelowa: %1 nie została osiągnięta, proszę czekać...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skanowanie kodu QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Pomiń na razie</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Zeskanuj kod QR, aby kontynuować</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Zeskanuj kod QR nowo inkubowanej </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>próbki, aby kontynuować</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Kod QR został już zeskanowany</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analit nie pasuje!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skanowanie kodu QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Nie można odczytać kodu QR. Wsuń kasetę do końca do czytnika.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kod QR na kasecie został już użyty. Włóż nową kasetę.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Wybrany rodzaj testu nie pasuje do kodu QR na kasecie.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Nanieś mleko na kasetę&#x2028;i wsuń kasetę do końca do czytnika</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Zeskanuj lub wpisz ręcznie swoje ID operatora</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Zeskanuj lub wpisz ręcznie dane testu</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID operatora</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID próbki</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Harmonogram weryfikacji</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Wprowadź liczbę testów do wykonania między weryfikacjami</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Liczba testów</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Rozpocznij weryfikację</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historia weryfikacji</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Błąd we wprowadzonych danych, sprawdź!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Liczba testów musi być większa od zera!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Zapisano!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Test weryfikacyjny zalecany jest co najmniej raz w miesiącu. Przed testem przygotuj termometr i kasetę wzorcową.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Jasność ekranu</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Ciemniej</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Jaśniej</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Nie udało się zmienić jasności ekranu.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Wybierz dane</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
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
        <translation>Wybierz serię</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numer serii:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Nie można wybrać analitu</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Wybierz datę</translation>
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
        <translation>Wybierz warianty testów</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Wybór możesz zawsze zmienić później</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Dodaj rodzaj testu</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>Zaimportowano %1</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Błąd importu!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Błąd formatu kodu QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 jest już dostępny</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Błąd importu %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Pobieranie dostępnych rodzajów testów!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Dodaj nowy rodzaj testu, skanując kod QR dołączony do zestawu testowego.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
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
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fiński</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litewski</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estoński</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Węgierski</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumuński</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Słoweński</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Duński</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albański</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraiński</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbski</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bułgarski</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedoński</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Szwedzki</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Szwajcarski niemiecki</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Wybierz preferowany język</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Aktualizuj języki z USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Zmiana języka wymaga ponownego uruchomienia. Kontynuować?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Nie znaleziono pliku pakietu językowego!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Błąd importu pakietu językowego!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Język zaimportowany, uruchom ponownie, aby dokończyć aktualizację!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Wybierz rodzaj próbki</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Najpierw wykonaj nowy test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Wybierz połączenie Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Łączenie, proszę czekać</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Połącz z</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Hasło Wi-Fi do %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Nieprawidłowe hasło!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Łączenie z </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Połączenie Wi-Fi nieudane, sprawdź hasło</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Hasło Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Błędne hasło!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Łączenie z </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Wybierz rodzaje testów</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Test weryfikacyjny</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Połącz z internetem</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Ustawienia kodu QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Ustawienia komentarzy</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Ustawienia ID próbki</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Ustawienia ID operatora</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Ustawienia inkubatora</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Ustawienia mikrowyłącznika</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; godzina</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Jasność ekranu</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Chmura Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Błędne hasło!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Czy włączyć drukowanie?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Czy włączyć komentarze?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Czy włączyć skanowanie kodów QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Czy włączyć eksport danych do LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Czy włączyć ID próbki?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Czy włączyć ID operatora?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Czy włączyć inkubator?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Czy włączyć mikrowyłącznik?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Funkcja Tylko odczyt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Możesz to zawsze zmienić później w ustawieniach.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Wł.: podczas testu zobaczysz opcje &apos;Tylko odczyt&apos; i &apos;Inkubuj i odczytaj&apos;</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Wył.: podczas testu zobaczysz tylko opcję &apos;Inkubuj i odczytaj&apos;</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Zaloguj się do chmury Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Błędna nazwa użytkownika lub hasło, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pomiń na razie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Czy na pewno chcesz się wylogować?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Czy na pewno chcesz pominąć ten krok?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Połączenie z internetem zapewnia, że czytnik stacjonarny jest aktualny i bezpieczny. Możesz to zawsze zmienić później w ustawieniach.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Tak, pomiń na razie</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Połącz z internetem</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Jeśli pominiesz logowanie, czytnik pozostanie niezabezpieczony. Czy na pewno chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Tak, pomiń</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Oczekiwanie...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Aktualizacja oprogramowania może usunąć dane z czytnika. Najpierw utwórz kopię zapasową danych.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Wyszukiwanie aktualizacji oprogramowania</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Ponownie nawiąż połączenie z internetem</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Znaleziono nową wersję, czy wyświetlić aktualizację?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Urządzenie ma już zainstalowane najnowsze oprogramowanie, w chmurze nie ma nowszej wersji.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Słabe połączenie sieciowe, przekroczono limit czasu! Kontynuować czy anulować pobieranie?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Pobieranie nie zostało zakończone. Czy zatrzymać pobieranie?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Aktualizuj
mimo to</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Kontrola temperatury</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Wpisz ręcznie temperaturę wyświetlaną na termometrze zewnętrznym</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Zmierzona temperatura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Błąd we wprowadzonych danych, sprawdź!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Upewnij się, że temperatura na termometrze zewnętrznym ustabilizowała się, zanim wpiszesz wyświetlaną temperaturę. Może to potrwać 1-2 minuty.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Wyczyść dane</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Limit całki</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Sprawność grzania</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Pasmo regulacji</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Wysyłanie nieudane, wyślij ponownie.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Odebrano</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Skomentuj</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data i godzina:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Użytkownik:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID próbki:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Przesłanie:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Adnotacja:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numer serii:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Stężenie:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Oznacz jako kontrolę dodatnią</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Odczytaj ponownie</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Niezsynchronizowano</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Zsynchronizowano</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test ujemny</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test dodatni</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test nieważny</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test słabo dodatni</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Wykonaj drugi test potwierdz.</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Drukuj wynik</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Wykonaj nowy test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Wykonaj test potwierdzający</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Oznacz jako</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Test nie rozwinął się w pełni i wymaga dodatkowej inkubacji. Wyniki wkrótce zostaną wyświetlone.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Test jest nieważny. Po dalsze wskazówki zwróć się do kierownika.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Czy na pewno wrócić bez ukończenia potwierdzenia?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Czy na pewno oznaczyć test jako jedną z poniższych opcji?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Wynik wydrukowany</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Ustawienia daty i godziny</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Nie udało się ustawić czasu systemowego!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Aktualizacja programu</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Aktualizuj program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Aktualizacja sieciowa</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Ekran startowy</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Aktualizuj BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Aktualizuj oś X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Aktualizuj oś Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Aktualizuj temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Nie znaleziono pendrive&apos;a, włóż go i spróbuj ponownie...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Nie znaleziono folderu Update...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Aktualizacja BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Trwa instalacja aktualizacji, nie wyłączaj urządzenia!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Aktualizacja zakończona!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Aktualizacja BIN, proszę czekać...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nie znaleziono nowego programu!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Błąd formatu pliku BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiowanie nowego programu nie powiodło się!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Aktualizacja programu, proszę czekać...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Pakiet aktualizacji nie pasuje!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopiowanie programu, proszę czekać...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program skopiowany</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Uruchom ponownie urządzenie, aby dokończyć aktualizację...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Aktualizacja ekranu startowego, proszę czekać...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Aktualizacja ekranu startowego, proszę czekać...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Nie znaleziono pliku ekranu startowego!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Aktualizacja ekranu startowego nie powiodła się!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Ekran startowy zaktualizowany!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Przygotowanie do ponownego uruchomienia, proszę czekać...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Płytka nie odpowiedziała na aktualizację oprogramowania.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Nie znaleziono pendrive&apos;a, upewnij się, że jest włożony, i spróbuj ponownie...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Nie znaleziono folderu Update...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Pakiet aktualizacji nie pasuje!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Błąd formatu pliku BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Błąd kopiowania pliku BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Nie znaleziono pakietu. Sprawdź, czy pakiet tar jest w folderze Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Kopiowanie nowego programu nie powiodło się!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Czy uruchomić teraz ponownie urządzenie, aby dokończyć aktualizację?
Aby uniknąć utraty danych, przed ponownym uruchomieniem wyeksportuj zapisy testów.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Aktualizacja USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Aktualizacja sieć</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Reset fabryczny</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Aktualizacja oprogramowania może usunąć dane z czytnika. Najpierw utwórz kopię zapasową danych.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Aktualizuj
mimo to</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Aktualizacja programu, proszę czekać...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Wprowadź hasło</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Błędne hasło!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Nie można zresetować bazy danych. Ustawienia zostały zresetowane, zapisy testów zachowano.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Zalecana weryfikacja</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Rozpocznij weryfikację</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Na tym etapie zalecany jest test weryfikacyjny. Przed testem przygotuj termometr i pasek weryfikacyjny. Testy weryfikacyjne możesz też zaplanować w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Wprowadź hasło połączenia Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Napisz komentarz do wyniku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Informacje o teście</translation>
    </message>
</context>
</TS>
