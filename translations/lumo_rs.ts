<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Верзија софтвера:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Серијски број:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC адреса:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC адреса:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Измени сер. бр.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О уређају</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Унесите серијски број</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Верзија софтвера:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Серијски број:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Унесите ИД узорка</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Узорци на чекању ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Ажурирање криве</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Мрежа</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Прављење резервне копије управљачке плоче окретног стола, сачекајте!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Прављење резервне копије управљачке плоче теста, сачекајте!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Прављење резервне копије плоче канала, сачекајте!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Враћање управљачке плоче теста, сачекајте!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Враћање управљачке плоче окретног стола, сачекајте!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Враћање плоче канала, сачекајте!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Грешка у комуникацији, резервна копија параметра 1 управљачке плоче теста није успела!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Грешка у комуникацији, резервна копија параметра 2 управљачке плоче теста није успела!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Грешка у комуникацији, враћање параметра 1 управљачке плоче теста није успело!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Грешка у комуникацији, враћање параметра 2 управљачке плоче теста није успело!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Плоча окретног стола
резервна копија</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Упр. плоча теста
резервна копија</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Плоча канала
резервна копија</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Плоча окретног стола
враћање података</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Упр. плоча теста
враћање података</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Плоча канала
враћање података</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Направити резервну копију управљачке плоче теста?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Резервна копија параметра 1 управљачке плоче теста…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Вратити параметре управљачке плоче теста?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Покретање враћања података 1 управљачке плоче теста…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Вратити параметре управљачке плоче окретног стола?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Вратити параметре плоче канала?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Направити резервну копију управљачке плоче окретног стола?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Заменити плочу канала?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Примљени подаци нису JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Слаба мрежна веза, истекло време повезивања</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Грешка при пријави, порука о грешци:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Грешка при пријави</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Вредност за пријаву садржи прелом реда</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Корисничко име, лозинка или ИД клијента предугачки</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Грешка при преузимању врста теста!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Грешка формата примљених JSON података: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Грешка при преузимању података о локацији</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Провера пакета ажурирања није успела, поново га преузмите!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Преузимање пакета ажурирања није успело, покушајте поново</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Грешка формата примљених JSON података: id није цео број</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Корисничко име или лозинка су предугачки за пријаву преко Wi-Fi везе. Свако прима највише %1 знакова; слово са дијакритичким знаком или нелатинично слово рачуна се као два, кинески знак као три.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Подаци КК: унесите их ручно или увезите ID картицу КК!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Траке:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Трака:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Увези ID картицу</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>КК</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Заустави КК</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Према T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Према T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Подаци КК:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Реф. положај C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Реф. положај T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Циљ C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Праг C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Метода КК:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Циљ</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Праг (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Резултат КК:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Вредност C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Вредност T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Вредност T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>КК у току...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Аналит КК је истекао!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Подаци КК увезени!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Нема података КК!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Гурните траку до краја!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>У току је појединачни тест!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>У току је серијски тест!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Покрени КК</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Прво спроведите КК!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Трака %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>КК успешна</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>КК неуспешна, обратите се произвођачу!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Неуспешно: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Гола трака</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Касета</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Опсег: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетуј</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Стара картица</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Нова картица</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Тест касете</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Тест траке</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неисправан унос, проверите!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Сачувано!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Измене нису сачуване. Ипак изаћи?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Вратити подразумеване C/T положаје?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Враћено!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n-линијски</numerusform>
            <numerusform>%n-линијски</numerusform>
            <numerusform>%n-линијски</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n-линијски:</numerusform>
            <numerusform>%n-линијски:</numerusform>
            <numerusform>%n-линијски:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Стварно</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Вредност T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Тестирање...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Чување резултата теста није успело!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Нема потпуне резервне копије параметара управљачке плоче теста, враћање одбијено!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Иницијализација CAN-а није успела!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Увоз ID картице није успео, покушајте поново!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Резервна копија параметара није успела, покушајте поново!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Резервна копија параметра 2 управљачке плоче теста…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Параметри сачувани, наставите са заменом плоче!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Послати и примљени подаци се разликују, враћање параметра 1 није успело!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Покретање враћања података 2 управљачке плоче теста…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Враћање података управљачке плоче теста завршено!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Читање ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Нема слике фирмвера за слање на плочу.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Слика фирмвера је већа од %1 бајтова.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Плоча је престала да одговара током ажурирања.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Плоча је затражила страницу %1 слике од %2 страница.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Страница %1 слике фирмвера не може да се прочита.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Плоча није могла да обрише флеш меморију.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Плоча је послала непознат захтев (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Плоча није завршила ажурирање у року од %1 с.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Плоча је стално тражила страницу %1 слике.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Појачање</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Конзист.</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT делилац</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Злато</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Флуоресценција</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Мод. фрекв.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Фазни помак</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Узорковање</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Временски разл.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Квантна тачка</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Ласер</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Ход мотора</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Кашњ. кода</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Кашњ. траке</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Фино кашњење</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Прозор скенирања</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Извор светла 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Извор светла 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Тачке узорк.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Произвођач</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Фрекв. кода</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Кашњ. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Унутрашња</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Спољна</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Плоча</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Трака</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Унутрашњи ласерски код</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>1D код огледала</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>2D код огледала</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Врем.
разл. фл.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Фл. квантних
тачака</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Упиши параметре</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Прочитај параметре</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излаз</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Појачање флуор.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Појачање злата</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Конзист. флуор.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Конзист. злата</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Трака %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Појачање сигнала</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Прочитај параметре</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Упиши параметре</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излаз</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неисправан унос, проверите!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Пол. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Ств. пол. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Вредност CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД узорка</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Аналит</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Датум и време</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД оператера</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Број серије</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Поданалит</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Конц.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважећи</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Извоз података</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Локација</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД оператера</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД узорка</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серијски број</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Време&amp;Датум</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Напомена</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Врста теста</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Укупни резултат</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Супстанца</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Резултат</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Однос</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Супстанца</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Резултат</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Однос</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Супстанца</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Резултат</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Однос</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Супстанца</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Резултат</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Однос</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Супстанца</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Резултат</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Однос</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Вредност</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_СтвПол</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_СтвПол</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_СтвПол</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_СтвПол</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_СтвПол</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_СтвПол</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативан</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитиван</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо позитиван</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважећи</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Сер. бр. читача</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Верзија софтвера читача</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал тестова</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Очитавање</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Интензитет линије</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Тест старења</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Подраз. конц.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Измени</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Крива</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Извези податке</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Аутоматски тест</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Отпремање у облак</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Отпремање у LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Аутом. ИД узорка</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Корисничке функције</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Функције уређаја</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Провера положаја картице</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Лабораторијски режим</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Бр. купца</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Чување није успело</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Грејање за инкубацију</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Режим унутрашњег QR кода</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ИД је предугачак. Стаје највише %1 знакова; кинески, грчки или ћирилични знак заузима место два.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Знакови које запис не може да сачува: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Бајтови који не чине знак: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Контролни знакови (нису видљиви): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Појачање концентрације</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Трака</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Појачање</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Неисправан формат, унесите поново!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Чување није успело</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сачувано</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Вратити појачања свих аналита на подразумевано?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Вратити појачања свих серија на подразумевано?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Вратити реф. опсеге свих аналита на подразумевано?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Напомена: додирните листу да бисте изменили појачање</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Претходна</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следећа</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Увоз конфиг.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Бр. аналита</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Серија кода</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Назив аналита</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Серија реагенса</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Појачање</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Напомена: додирните листу да бисте изменили реф. опсег</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Читање нове криве, сачекајте...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Претходна</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следећа</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Одбаци</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Бр. аналита</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Серија кода</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Назив аналита</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Серија реагенса</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Рок трајања</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Изаберите аналит!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Грешка складиштења података. Потребно је враћање на фабричка подешавања и сви подаци ће бити изгубљени. Наставити?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Негативан</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Позитиван</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Језик је увезен, поново покрените уређај да бисте завршили ажурирање!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касета је уклоњена, поново покрените тест.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Спремно, покрените тест!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Историја</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Појединачни тест</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Аналити</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Серијски тест</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Инсталирање, сачекајте...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Температурна крива</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Грешка флеш меморије</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Грешка складиштења параметара канала</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Мерни део је отказао, обратите се сервису</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Неисправан контролни збир података канала, грешка конфигурације</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Канал не одговара произвођачу 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Неисправна вредност параметра канала</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Грешка мотора</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Квар сензора температуре!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Истекло време команде узорковања</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Грешка уређаја</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Нема ID картице!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нема података!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Увоз није успео!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Аналит: %1  Серија: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Грешка CAN комуникације: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Квар модула за грејање!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Аналит %1-%2 увезен
 Аналит: %3  Серија: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Неуспелих покретања инсталације заредом: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Фирмвер плоче %1 није инсталиран: %2 Одложен је и више се неће инсталирати.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Има %1 бајтова, а фирмвер плоче има од %2 до %3 бајтова.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Фирмвер плоче %1 није инсталиран: %2 Обрисан је.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Промена језика захтева поновно покретање. Наставити?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Корисничко име</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запамти лозинку</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Аутом. пријава</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Пријава</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Погрешно корисничко име или лозинка!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Комуникација са механизмом није успела, проверите уређај!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID картица</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Штампач</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Положај скенирања</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Додир</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Читај личну
карту</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Центрирање тачке</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Положајни прекидач</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Тест оптерећења</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Слање CAN-а није успело</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Уписивање ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Грешка ID картице: ID картица није откривена</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Грешка ID картице: нема података</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Читање/упис ID картице у реду</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Грешка читања/уписа ID картице</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Да ли желите да сада поново покренете уређај ради завршетка ажурирања?
Да бисте спречили губитак података, пре поновног покретања извезите записе тестова.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сада</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Додајте нову врсту теста скенирањем QR кода приложеног у комплету тестова.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Мрежна подешавања</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Прекини везу</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Повежи</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>IP адреса рачунара</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Порт рачунара</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Повезивање није успело!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Нема мреже</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Грешка при преузимању URL-а за преузимање верзије!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Преузимање информација о ажурирању није успело</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Сочиво читача је прљаво, обратите се надређеном!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Тест није правилно уметнут или је сочиво читача прљаво. Поново уметните тест; ако се порука понови, обратите се надређеном!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS подешавања</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS порт</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Серијски</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Етернет</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Удаљени IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Удаљени порт</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS протокол</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Протокол 1 (1 канал)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Протокол 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Отпремање у LIS после сваког теста</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Софтвер за PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Лична карта</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Старост</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Испитивач</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Време штампе</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Јединица</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Врста узорка</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Установа</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Број личне карте</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Бр. серије</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Време узорковања</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Реф. опсег</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Садржај исписа</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Порт штампача није отворен: ништа није одштампано.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Штампач није преузео цео испис.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Датум/време: </translation>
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
        <translation>Провера: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 линије</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 линије</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 линије</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 линија</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Врста теста: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Извештај о тесту</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Циљ C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Праг C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Циљ</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Праг (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Измерено</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Време КК</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Резултат КК</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Задато</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Стварно</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Претходни</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Следећи</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Вредност T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Циљ T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Праг T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Вредност T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Циљ T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Праг T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Нема претходног записа</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Претходни запис није могуће прочитати</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Нема следећег записа</translation>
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
        <translation>1. потврда</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. потврда</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Одбијено</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Позитивна контрола</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Контрола животиње</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативан</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо позитиван</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитиван</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважећи</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB меморија није пронађена!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Преузимање завршено</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Преузимање врста теста није успело</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Референтни опсег</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Бр. производа (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Трака</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Картица 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Картица 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Картица 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Картица 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Картица 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Врста узорка</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Резултат %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Напомена: више опсега раздвојите тачком и зарезом (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Погрешан број аналита!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сачувано</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Чување није успело</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Вратити подразумеване референтне опсеге?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Враћање није успело</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Бр. л. карте:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ИД узорка:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Старост:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Сачувано</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>月</source>
        <translation>М</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Д</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Читај личну карту</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Подаци о аналиту</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ИД узорка:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Бр. л. карте:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мушки</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Старост:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Испитивач:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Обрисати %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Аналит: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Нема података за аналит %1, серију %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Систем</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Функције</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Алатке</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Излаз из режима</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Унесите администраторску лозинку</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Погрешна лозинка, унесите је поново!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Фабрички режим</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Мрежа</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Напомена: уређај може само да греје. Циљ испод температуре околине не може се тачно одржавати!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Тренутни циљ (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Циљна темп.</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Компензација</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Циљна температура ван опсега</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Температура постављена</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Г</translation>
    </message>
    <message>
        <source>M</source>
        <translation>М</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Д</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Постављање системског времена није успело!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Ажурирање</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О уређају</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T полож.</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Извоз лога</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Вратити фабричка подешавања?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Копирање logbak.txt није успело!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Копирање log.txt није успело!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Копирање завршено!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Чување фирмвера није успело, поново га преузмите!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Нови фирмвер је преузет. Поново покренути уређај сада ради завршетка ажурирања?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Преузимање фирмвера је завршено. Да ли желите да сада инсталирате ажурирање? Уређај ће се после инсталације аутоматски поново покренути.</translation>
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
        <translation>WLAN подешавања</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Тренутни WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Доступне WLAN мреже</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Повежи</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Прекини везу</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Повезивање, сачекајте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Повезати се са</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Лозинка за %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Повезивање са </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Светлије</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Тамније</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Осветљеност: ниво %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Изаберите тест</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Прочитај нову криву</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Избор аналита није успео</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Како желите да се повежете на интернет?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Повежи се етернет каблом</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Прескочи за сада</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Изаберите жељени начин извоза</translation>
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
        <translation>Откажи</translation>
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
        <translation>Размак</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Брисање уназад</translation>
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
        <translation>Затвори</translation>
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
        <translation>Затвори</translation>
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
        <translation>У реду</translation>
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
        <translation>Датум/време</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД узорка</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Напомена</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Синхронизовано:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извоз</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Резултати тестова</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Претходна стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Следећа стр.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативан</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитиван</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо позитиван</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважећи</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Извоз података завршен!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Грешка при извозу података!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Изаберите податке за извоз</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Сви подаци</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Избор података</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нема података!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Да ли сте сигурни да желите да обришете записе?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Записи обрисани!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Брисање записа није успело!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Записи тестова</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Покрени тест</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Пријавите се сада </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>У овој фази препоручује се тест провере. Пре теста припремите термометар и траку за проверу. Тестове провере можете покренути у подешавањима.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Погрешна лозинка!</translation>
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
        <translation>Истекло је време за одговор, покушајте поново!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Захтев није успео, порука о грешци:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Грешка комуникације интерфејса</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Примљени подаци нису JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Грешка формата примљених JSON података</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token није низ знакова</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Грешка формата примљених JSON података: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Грешка формата примљених JSON података: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Грешка формата примљених JSON података: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Грешка формата примљених JSON података: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Грешка формата примљених JSON података!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Грешка формата примљених JSON података: id није цео број</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Грешка формата примљених JSON података: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Грешка при пријави, порука о грешци:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Грешка при пријави</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Грешка при преузимању података о кориснику, порука о грешци:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Преузимање података о кориснику није успело</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Преузимање врста теста није успело, порука о грешци:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Преузимање врста теста није успело</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Грешка формата примљених JSON података: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Аналити локације нису сачувани</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Преузимање података о локацији није успело, порука о грешци:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Преузимање података о локацији није успело</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Преузимање информација о ажурирању није успело, порука о грешци:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Прикључите мрежни кабл и покушајте поново</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Мрежно повезивање није успело!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>одговор је већи од %1 бајтова</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сервер је одговорио %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>заглавље одговора је дуже од %1 бајтова</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>одговор није исправан HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>адреса није http или https адреса</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>дужина одговора није наведена</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>одговор је кодиран (%1) и не може да се прочита</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Ред %1 није увезен (ИД узорка %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Име је предугачко. Стаје највише %1 знакова; кинески, грчки или ћирилични знак заузима место два.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Читање је стало у реду %1: ћелија %2 је празна или не садржи текст. Ни тај ред ни редови испод њега нису прочитани.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Редови испод реда %1 нису прочитани: одједном се чита највише %2 редова података о узорцима.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Број личне карте је предугачак. Стаје највише %1 знакова; кинески, грчки или ћирилични знак заузима место два.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Тајмер мировања инкубације</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Аутоматски заустави грејање када се не изводе тестови</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 сат</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 сати</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 сата</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 сати</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 сата</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 сати</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 сата</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 сати</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 сати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Време почетка инкубације</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Изаберите време у које инкубатор сваког дана почиње да греје</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Уклони</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Додај време</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Подешавање инкубатора</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Време почетка инкубације</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Тајмер мировања инкубације</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функција „Само читање“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Поставите термометар у инкубациони простор касете према упутству</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Квар модула за грејање!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Квар сензора температуре!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Уређај се загрева на циљну температуру, сачекајте мало и покушајте поново касније!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Уклоните термометар и уметните траку за проверу</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Провера интернет везе</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Читач се синхронизује са облаком</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Преузимање врста теста из облака</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Преузимање, сачекајте</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Да ли сте сигурни да ово желите да означите као позитивну контролу?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Означи као позитивну контролу</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Означи као контролу животиње</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Мрежна подешавања сме да мења само стручно особље</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Аутоматски прибави IP адресу</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP уређаја</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Маска подмреже</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Подразумевани пролаз</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Примени</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сачувај</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Унесите број странице</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Унос садржи грешку, проверите!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Опсег страница погрешно унет!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Изаберите врсту теста</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 линије</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 линије</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 линије</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 линија</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Синхронизовано:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извоз</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Историја провера</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Претходна стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Следећа стр.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Датум/време</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал тестова</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Очитавање</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Напомена</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Извоз података завршен!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Грешка при извозу података!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нема података!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Уклоните термометар и уметните стандардну касету са 5 линија</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Покрени тест</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Уметните стандардну касету са 5 линија</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Тест провере у току!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Грешка мотора, поново покрените!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Правилно уметните тест!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Резултати теста провере</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>За успешан тест провере температура и провера морају бити у оквиру захтеваних граница. &#x2028;&#x2028;Читач за сваку тестну линију мора бити у захтеваном опсегу односа 1,0&#xa0;±&#xa0;0,1, а температура у оквиру ±&#xa0;2,0 степена.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментариши</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Резултати теста провере</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Неуспешна провера указује на то да инкубатор или скенер не раде према спецификацијама. Обратите се надређеном.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Успешна провера потврђује да инкубатор и скенер раде према спецификацијама.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Датум и време:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Отпремање:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Очитавање:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Штампај резултат</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Пол. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Ств. пол. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Вредност CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Вредност T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Провера успешна</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Провера неуспешна</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 линије</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 линије</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 линије</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 линија</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Неуспешно</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизовано</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Несинхронизовано</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Спремно за покретање теста</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Инкубација и читање</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Само читање</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Тест:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Оператер:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ИД узорка:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Инкубација и читање</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Покрени тест</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Спремно за поновно читање</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Поравнајте тест-траку и поново очитајте тест</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читај</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Спремно за тест потврде</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Спремно за други тест потврде</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Припремите нови инкубирани узорак за тест</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Припремите нови узорак за тест</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Нанесите млеко на касету и касету до краја уметните у читач</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Грешка мотора, поново покрените!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>У току је серијски тест!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Квар модула за грејање!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Квар сензора температуре!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Регулација температуре није укључена. Укључити је?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Скенирање QR кода</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR код није могуће прочитати. Касету до краја уметните у читач.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR код на касети је већ коришћен. Уметните нову касету.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Изабрана врста теста не одговара QR коду на касети.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Правилно уметните тест!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Покрени тест потврде</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Покрени други тест потврде</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Покрени нови тест</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Уметнута касета је већ инкубирана. Тест само очитајте.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Инкубација %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касета је уклоњена, поново покрените тест.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Тест у току!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Отказати тест?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Циљна температура: %1, још није достигнута, сачекајте...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Скенирање QR кода</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Прескочи за сада</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>За наставак скенирајте QR код</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>За наставак скенирајте QR код </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>новог инкубираног узорка</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR код је већ скениран</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Аналит се не подудара!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Скенирање QR кода</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скенирај</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR код није могуће прочитати. Касету до краја уметните у читач.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR код на касети је већ коришћен. Уметните нову касету.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Изабрана врста теста не одговара QR коду на касети.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Нанесите млеко на касету&#x2028;и касету до краја уметните у читач</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Скенирајте или ручно унесите ИД оператера</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Скенирајте или унесите податке о тесту</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД оператера</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД узорка</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Распоред тестова провере</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Унесите број тестова које желите да спроведете између две провере</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Број тестова</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Покрени проверу сада</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Историја провера</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Унос садржи грешку, проверите!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Број тестова не може бити мањи од нуле или једнак нули!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Успешно сачувано!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Тест провере препоручује се бар једном месечно. Пре теста припремите термометар и стандардну касету.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Осветљеност екрана</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Тамније</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Светлије</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Осветљеност екрана није могла да се промени.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Избор података</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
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
        <translation>Изаберите серију</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Број серије:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Избор аналита није успео</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Изаберите датум</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>датум:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Изаберите варијанте тестова</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Избор увек можете касније да промените</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Додај нову врсту теста</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>Увоз %1 успешан</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Увоз није успео!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Грешка формата QR кода!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 већ постоји</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Грешка при увозу %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Преузимање доступних врста теста!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Додајте нову врсту теста скенирањем QR кода приложеног у комплету тестова.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Енглески</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немачки</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Француски</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португалски</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Руски</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Шпански</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турски</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словачки</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арапски</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Пољски</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грчки</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Италијански</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фински</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литвански</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Естонски</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Мађарски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунски</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словеначки</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Дански</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албански</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украјински</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хрватски</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Српски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Бугарски</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонски</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведски</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Швајцарски немачки</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Изаберите жељени језик</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Ажурирај језике са USB-а</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Промена језика захтева поновно покретање. Наставити?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Датотека језичког пакета није пронађена!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Грешка при увозу језичког пакета!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Језик је увезен, поново покрените уређај да бисте завршили ажурирање!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Изаберите врсту узорка</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Прво завршите нови тест</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Изаберите Wi-Fi везу.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Претражи</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Повезано</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Повезивање, сачекајте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Повезати се са</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi лозинка за %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неважећа лозинка!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Повезивање са </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi повезивање није успело, проверите лозинку</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi лозинка</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Повезивање са </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Избор језика</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Избор врста теста</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Тест провере</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Повезивање на интернет</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Подешавање штампача</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Подешавање QR кода</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Подешавање коментара</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Подешавање ИД узорка</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Подешавање ИД оператера</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Подешавање инкубатора</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Подешавање микропрекидача</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Датум &amp;&amp; време</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Осветљеност екрана</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ облак</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Ажурирања софтвера</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О уређају</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Да ли желите да омогућите штампу?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Да ли желите да омогућите коментаре?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Да ли желите да омогућите скенирање QR кода?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Да ли желите да омогућите извоз података у LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Да ли желите да омогућите ИД узорка?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Да ли желите да омогућите ИД оператера?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Да ли желите да омогућите инкубатор?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Да ли желите да омогућите микропрекидач?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функција „Само читање“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>То увек можете касније да промените у подешавањима.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сада</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Укључено: при тестирању видите опције „Само читање“ и „Инкубација и читање“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Искључено: током тестирања видећете само опцију „Инкубација и читање“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Укљ.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Искљ.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Пријава у Vellumix™ облак</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Корисничко име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Погрешно корисничко име или лозинка, покушајте поново</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Прескочи за сада</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Одјава</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нема мреже</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Да ли сте сигурни да желите да се одјавите?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Да ли сте сигурни да желите да прескочите овај корак?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Интернет веза обезбеђује да стони читач буде ажуран и безбедан. То увек можете касније да промените у подешавањима.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Да, прескочи за сада</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Желим да се повежем на интернет</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Ако прескочите пријаву, читач остаје без заштите. Да ли сте сигурни да желите да наставите?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Да, прескочи</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Инсталирај сада</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Преузми</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Чекање...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Преузимање...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ажурирање софтвера може да обрише податке на читачу. Прво направите резервну копију података.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Тражење ажурирања софтвера</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ажурирање софтвера</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Поново успоставите интернет везу</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Пронађена је нова верзија. Да ли желите да погледате ажурирање?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>На уређају је већ инсталиран најновији софтвер и у облаку нема новије верзије.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Слаба мрежна веза, истекло време повезивања! Наставити или отказати преузимање?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Преузимање није завршено. Да ли желите да зауставите преузимање?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Ипак
ажурирај</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Јачина звука</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Искљ.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Укљ.</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Провера температуре</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Ручно унесите температуру приказану на спољном термометру</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Измерена температура</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Унос садржи грешку, проверите!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Пре уноса приказане температуре сачекајте да се температура на спољном термометру стабилизује. То може трајати 1-2 минута.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Прими</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Пошаљи</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Обриши податке</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Извоз</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Граница интеграла</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Ефикасност грејања</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Регулациони опсег</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Слање није успело, пошаљите поново.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Примљено</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментариши</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Датум и време:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Корисник:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Оператер:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ИД узорка:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Отпремање:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Напомена:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Број серије:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Концентрација:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Означи као позитивну контролу</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Поново очитај тест</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Несинхронизовано</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизовано</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Тест је негативан</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Тест је позитиван</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Тест је неважећи</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Тест је слабо позитиван</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Покрени други тест потврде</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Штампај резултат</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Покрени нови тест</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Покрени тест потврде</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Означи као</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Тест се још није потпуно развио и потребна му је додатна инкубација. Резултати ће ускоро бити приказани.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Тест је неважећи. За даља упутства обратите се надређеном.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Да ли сте сигурни да желите да се вратите без завршетка поступка потврде?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Да ли сте сигурни да желите да означите тест као једно од следећег?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Резултат одштампан</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Датум и време</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Датум</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Постављање системског времена није успело!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Ажурирање програма</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Ажурирај програм</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Мрежно ажурирање</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Ажурирај поч. екран</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Поново покрени</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Ажур. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Ажурирај X осу</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Ажурирај Y осу</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Ажурирај темп.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB меморија није пронађена, уметните је и покушајте поново...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Фасцикла Update није пронађена...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Ажурирање BIN-а: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Ажурирање се инсталира, не искључујте уређај!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Ажурирање завршено!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Ажурирање BIN-а, сачекајте...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Нови програм није пронађен!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Грешка формата BIN датотеке!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Копирање новог програма није успело!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Ажурирање програма, сачекајте...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Пакет ажурирања не одговара!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Копирање програма, сачекајте...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Програм копиран</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Поново покрените уређај да бисте завршили ажурирање...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Ажурирање почетног екрана, сачекајте...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Ажурирање почетног екрана, сачекајте...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Датотека почетног екрана није пронађена!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Ажурирање почетног екрана није успело!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Почетни екран ажуриран!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Припрема поновног покретања, сачекајте...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Плоча није одговорила на ажурирање фирмвера.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB меморија није пронађена, проверите да ли је уметнута и покушајте поново...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Фасцикла Update није пронађена...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Пакет ажурирања не одговара!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Грешка формата BIN датотеке!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Грешка при копирању BIN датотеке!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Пакет није пронађен. Проверите да ли се tar пакет налази у фасцикли Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Копирање новог програма није успело!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Да ли желите да сада поново покренете уређај ради завршетка ажурирања?
Да бисте спречили губитак података, пре поновног покретања извезите записе тестова.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Ажурирања софтвера</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB ажурирање</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Мрежно ажурирање</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Фабричка подешавања</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ажурирање софтвера може да обрише податке на читачу. Прво направите резервну копију података.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Ипак
ажурирај</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Ажурирање програма, сачекајте...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нема мреже</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Унесите лозинку</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>База података није враћена на почетно стање. Подешавања су враћена, записи тестова су сачувани.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Препоручује се провера</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Покрени проверу сада</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескочи</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>У овој фази препоручује се тест провере. Пре теста припремите термометар и траку за проверу. Тестове провере можете заказати и у подешавањима.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Унесите лозинку Wi-Fi везе</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Напишите коментар на резултат</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Подаци о тесту</translation>
    </message>
</context>
</TS>
