<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Версия на софтуера:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Сериен номер:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC адрес:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC адрес:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Редакт. сер. №</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Въведете серийния номер</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Версия на софтуера:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Сериен номер:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Въведете ИД на проба</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Чакащи проби ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Актуализация на крива</translation>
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
        <translation>Архивиране на управляващата платка на въртящата маса, изчакайте!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Архивиране на управляващата платка на теста, изчакайте!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Архивиране на платката на каналите, изчакайте!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Възстановяване на управляващата платка на теста, изчакайте!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Възстановяване на управляващата платка на въртящата маса, изчакайте!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Възстановяване на платката на каналите, изчакайте!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Комуникационна грешка, архивирането на параметър 1 на управляващата платка на теста е неуспешно!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Комуникационна грешка, архивирането на параметър 2 на управляващата платка на теста е неуспешно!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Комуникационна грешка, възстановяването на параметър 1 на управляващата платка на теста е неуспешно!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Комуникационна грешка, възстановяването на параметър 2 на управляващата платка на теста е неуспешно!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Платка въртяща маса
архивиране на данни</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Упр. платка на теста
архивиране на данни</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Платка на каналите
архивиране на данни</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Платка въртяща маса
възстановяване</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Упр. платка на теста
възстановяване</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Платка на каналите
възстановяване</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Архивиране на управляващата платка на теста?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Архивиране на параметър 1 на управляващата платка на теста…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Възстановяване на параметрите на управляващата платка на теста?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Възстановяване на данни 1 на упр. платка на теста…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Възстановяване на параметрите на управляващата платка на въртящата маса?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Възстановяване на параметрите на платката на каналите?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Архивиране на управляващата платка на въртящата маса?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Подмяна на платката на каналите?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Получените данни не са JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Слаба мрежова връзка, изтекло време за свързване</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Грешка при вход, съобщение за грешка:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Грешка при вход</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Стойност за вход съдържа нов ред</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Потребителското име, паролата или ИД на клиента са твърде дълги</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Грешка при извличане на видовете тестове!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Грешка във формата на получените JSON данни: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Грешка при извличане на данните за обекта</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Проверката на пакета за актуализация е неуспешна, изтеглете го отново!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Изтеглянето на пакета за актуализация е неуспешно, опитайте отново</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Грешка във формата на получените JSON данни: id не е цяло число</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Потребителското име или паролата са твърде дълги за вход през Wi-Fi. Всяко поле побира най-много %1 знака; буква с ударение или нелатинска буква се брои за две, китайски йероглиф – за три.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Данни за КК: въведете ги ръчно или импортирайте ID карта за КК!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Ленти:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Лента:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Импорт на ID карта</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>КК</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Спри КК</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>По T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>По T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Данни за КК:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Реф. позиция C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Реф. позиция T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Цел C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Праг C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Метод на КК:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Цел</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Праг (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Резултат от КК:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Стойност C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Стойност T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Стойност T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>КК в ход...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Показателят за КК е изтекъл!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Данните за КК са импортирани!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Няма данни за КК!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Вкарайте лентата докрай!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Тече единичен тест!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Тече серийно тестване!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Старт на КК</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Първо извършете КК!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Лента %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>КК успешен</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>КК неуспешен, свържете се с производителя!</translation>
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
        <translation>Гола лента</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Касета</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Диапазон: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Нулирай</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Стара карта</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Нова карта</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Тест с касета</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Тест с лента</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Невалидно въвеждане, проверете!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Запазено!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Промените не са запазени. Изход въпреки това?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Възстановяване на позициите C/T по подразбиране?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Възстановено!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n линия:</numerusform>
            <numerusform>%n линии:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Зададена</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Реална</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Стойност T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Тестване...</translation>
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
        <translation>Неуспешно запазване на резултата от теста!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Няма пълен архив на параметрите на управляващата платка на теста, възстановяването е отказано!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Неуспешна инициализация на CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Неуспешен импорт на ID картата, опитайте отново!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Неуспешно архивиране на параметрите, опитайте отново!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Архивиране на параметър 2 на управляващата платка на теста…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Параметрите са архивирани, продължете с подмяната на платката!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Изпратените и получените данни се различават, възстановяването на параметър 1 е неуспешно!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Възстановяване на данни 2 на упр. платка на теста…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Данните на упр. платка на теста са възстановени!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Четене на ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Няма образ на фърмуер за изпращане към платката.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Образът на фърмуера е по-голям от %1 байта.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Платката спря да отговаря по време на актуализацията.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Платката поиска страница %1 от образ с %2 страници.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Страница %1 от образа на фърмуера не може да бъде прочетена.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Платката не успя да изтрие флаш паметта си.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Платката изпрати неизвестна заявка (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Платката не завърши актуализацията в рамките на %1 с.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Платката отново и отново искаше страница %1 от образа.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Усилване</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Консист.</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT делител</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Злато</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Флуоресценция</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Мод. честота</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Фазов сдвиг</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Честота</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Времево разд.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Квантова точка</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Ход на мотора</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Закъсн. код</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Закъсн. лента</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Фино закъсн.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Прозорец скан.</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Светл. източник 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Светл. източник 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Точки на изм.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Честота код</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Закъсн. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Вътрешна</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Външна</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Платка</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Вътрешен лазерен код</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>1D код огледало</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>2D код огледало</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Времево
разд. фл.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Фл. квант.
точки</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Запиши параметри</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Прочети параметри</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Изход</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Усилване флуор.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Усилване злато</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Консист. флуор.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Консист. злато</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Лента %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Усилване на сигнала</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Прочети параметри</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Запиши параметри</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Изход</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Невалидно въвеждане, проверете!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Поз. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Реал. поз. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Стойност CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД на проба</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Показател</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД на оператор</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Номер на партида</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Подпоказател</translation>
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
        <translation>Невалиден</translation>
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
        <translation>Експорт на данни</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Обект</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД на оператор</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД на проба</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Сериен номер</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Час&amp;Дата</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Бележка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Вид тест</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Общ резултат</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Вещество</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Резултат</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Съотношение</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Вещество</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Резултат</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Съотношение</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Вещество</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Резултат</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Съотношение</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Вещество</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Резултат</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Съотношение</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Вещество</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Резултат</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Съотношение</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Стойност</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_РеалПоз</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_РеалПоз</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_РеалПоз</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_РеалПоз</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_РеалПоз</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_РеалПоз</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицателен</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положителен</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо положителен</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Невалиден</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Сер. № на четеца</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Версия на софтуера на четеца</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал на тестове</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Отчитане</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Интензитет на линията</translation>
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
        <translation>Стареене</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Зад. конц.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Крива</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Експорт на данни</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Автом. тест</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Качване в облака</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Качване в LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Автом. ИД на проба</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Потребителски функции</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Функции на уреда</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Позиция на картата</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Лабораторен режим</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Клиентски №</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Грешка при запис</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Нагряване за инкубация</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Режим вътрешен QR код</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ИД е твърде дълъг. Побират се най-много %1 знака; китайски, гръцки или кирилски знак заема мястото на два.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Знаци, които записът не може да запази: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Байтове, които не образуват знак: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Управляващи знаци (не се показват): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Усилване на конц.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усилване</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Невалиден формат, въведете отново!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Грешка при запис</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Запазено</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Нулиране на усилването на всички показатели по подразбиране?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Нулиране на усилването на всички партиди по подразбиране?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Нулиране на реф. диапазони на всички показатели по подразбиране?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Забележка: докоснете списъка, за да редактирате усилването</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Импорт на конфиг.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>№ показател</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Партида на кода</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Име на показател</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Партида реагент</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усилване</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Забележка: докоснете списъка, за да редактирате реф. диапазон</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Четене на нова крива, изчакайте...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Предишна</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следваща</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>№ показател</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Партида на кода</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Име на показател</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Партида реагент</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Срок на годност</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Изберете показател!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Грешка при съхранението на данни. Необходимо е фабрично нулиране и всички данни ще бъдат загубени. Продължаване?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Отрицателен</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Положителен</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Езикът е импортиран, рестартирайте, за да завършите актуализацията!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касетата е извадена, стартирайте теста отново.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Готово, стартирайте теста!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>История</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Единичен тест</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Серийно тестване</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Инсталиране, изчакайте...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Температурна крива</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Грешка във флаш паметта</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Грешка при съхранение на параметрите на канала</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Повреда в детекторна част, свържете се със сервиз</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Грешна контролна сума на данните от канала, грешка в конфигурацията</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Каналът не съответства на производителя 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Грешна стойност на параметър на канала</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Грешка на мотора</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неизправен температурен сензор!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Изтекло време на командата за измерване</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Грешка на уреда</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Няма ID карта!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Няма данни!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Неуспешен импорт!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Показател: %1  Партида: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Грешка в CAN комуникацията: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Неизправен нагревателен модул!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Показател %1-%2 е импортиран
 Показател: %3  Партида: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Неуспешни поредни опити за инсталиране: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Фърмуерът на платката %1 не беше инсталиран: %2 Той е отделен настрана и няма да бъде инсталиран отново.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Файлът е %1 байта, а фърмуерът на платката е от %2 до %3 байта.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Фърмуерът на платката %1 не беше инсталиран: %2 Той беше изтрит.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Смяната на езика изисква рестартиране. Продължаване?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Потребител</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомни паролата</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автом. вход</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Грешно потребителско име или парола!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Неуспешна комуникация с механизма, проверете уреда!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID карта</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Позиция на сканиране</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Докосване</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Четене на
лична карта</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Центриране на петно</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Позиционен ключ</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Тест натоварване</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Неуспешно изпращане по CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Запис на ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Грешка на ID картата: не е открита ID карта</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Грешка на ID картата: няма данни</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Четене/запис на ID карта ОК</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Грешка при четене/запис на ID карта</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Искате ли да рестартирате уреда сега, за да завършите актуализацията?
За да избегнете загуба на данни, експортирайте записите от тестове преди рестартирането.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сега</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Добавете нов вид тест, като сканирате QR кода в комплекта с тестове.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Мрежови настройки</translation>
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
        <translation>Прекъсни</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Свържи</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC IP адрес</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC порт</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Неуспешно свързване!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Няма мрежа</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Грешка при извличане на URL за изтегляне на версията!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Неуспешно извличане на информация за актуализацията</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Лещата на четеца е замърсена, свържете се с ръководителя си!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Тестът не е поставен правилно или лещата на четеца е замърсена. Поставете теста отново; ако съобщението се появи пак, свържете се с ръководителя си!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Настройки на LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Порт на LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Сериен</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Отдалечен IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Отдалечен порт</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Протокол на LIS</translation>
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
        <translation>Качване в LIS след всеки тест</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC софтуер</translation>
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
        <translation>ОК</translation>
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
        <translation>Възраст</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Изпитващ</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Час на печат</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Вид проба</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Институция</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>№ на лична карта</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>№ на партида</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Час на вземане</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Реф. диапазон</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Съдържание на разпечатка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Портът на принтера не е отворен: нищо не е отпечатано.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Принтерът не прие цялата разпечатка.</translation>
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
        <translation>Дата/час: </translation>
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
        <translation>Проверка: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 линии</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 линии</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 линии</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 линии</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Вид тест: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Протокол от тест</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Цел C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Праг C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Цел</translation>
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
        <translation>Час на КК</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Резултат от КК</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Зададена</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Реална</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Предишен</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Следващ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Стойност T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Цел T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Праг T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Стойност T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Цел T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Праг T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Няма предишен запис</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Предишният запис не може да бъде прочетен</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Няма следващ запис</translation>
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
        <translation>1-во потвърждение</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2-ро потвърждение</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отхвърлен</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Положителна контрола</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Контрола на животно</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицателен</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо положителен</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положителен</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Невалиден</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Не е намерена USB памет!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Изтеглянето завърши</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Неуспешно извличане на видовете тестове</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Референтен диапазон</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>№ на продукт (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Карта 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Карта 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Карта 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Карта 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Карта 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Вид проба</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Резултат %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Забележка: разделяйте няколко диапазона с точка и запетая (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Грешен номер на показател!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Запазено</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Грешка при запис</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Възстановяване на референтните диапазони по подразбиране?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Неуспешно възстановяване</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>№ на л. к.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мъж</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жена</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ИД проба:</translation>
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
        <translation>Възраст:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Запазено</translation>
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
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Четене на лична карта</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Данни за показател</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ИД проба:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>№ на л. к.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Мъж</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жена</translation>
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
        <translation>Възраст:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Изпитващ:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Изтриване на %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Показател: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Няма данни за показател %1, партида %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Изход от режима</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Въведете администраторската парола</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Грешна парола, въведете я отново!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Фабричен режим</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Системен час</translation>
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
        <translation>Забележка: уредът може само да нагрява. Цел под околната температура не може да се поддържа точно!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Текуща цел (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Целева темп.</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Компенсация</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Задай</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Целевата температура е извън диапазона</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Температурата е зададена</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Час</translation>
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
        <translation>Запази</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Неуспешно задаване на системния час!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Обнови</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Позиции C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Експорт лог</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Възстановяване на фабричните настройки?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Неуспешно копиране на logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Неуспешно копиране на log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Копирането завърши!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Неуспешно съхраняване на фърмуера, изтеглете го отново!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Новият фърмуер е изтеглен. Рестартиране на уреда сега, за да завърши актуализацията?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Изтеглянето на фърмуера завърши. Искате ли да инсталирате актуализацията сега? Уредът ще се рестартира автоматично след инсталирането.</translation>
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
        <translation>Настройки на WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Текуща WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Налични WLAN мрежи</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обнови</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Свържи</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Прекъсни</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Свързване, изчакайте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Свързване към</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Парола за %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Грешна парола!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Свързване към </translation>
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
        <translation>По-светло</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>По-тъмно</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Яркост: ниво %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Изберете тест</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Прочети нова крива</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Неуспешен избор на показател</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Как искате да се свържете с интернет?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Свързване с Ethernet кабел</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Пропусни засега</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Изберете предпочитания метод на експорт</translation>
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
        <translation>Отказ</translation>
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
        <translation>Интервал</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Изтриване назад</translation>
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
        <translation>ОК</translation>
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
        <translation>Дата/час</translation>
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
        <translation>ИД на проба</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Бележка</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Синхронизирано:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Резултати от тестове</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Предишна стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Следваща стр.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицателен</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положителен</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо положителен</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Невалиден</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Експортът на данни завърши!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Грешка при експорт на данни!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Изберете данни за експорт</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Всички данни</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Избор на данни</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Няма данни!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Въведете паролата</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Грешна парола!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Наистина ли искате да изтриете записите?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Записите са изтрити!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Неуспешно изтриване на записите!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Записи от тестове</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Старт на тест</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Вход сега </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>На този етап се препоръчва тест за проверка. Преди теста пригответе термометър и лента за проверка. Тестовете за проверка се стартират от настройките.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Въведете паролата</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Грешна парола!</translation>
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
        <translation>Изтече времето за отговор, опитайте отново!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Заявката е неуспешна, съобщение за грешка:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Грешка в комуникацията на интерфейса</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Получените данни не са JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Грешка във формата на получените JSON данни</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token не е низ</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Грешка във формата на получените JSON данни: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Грешка във формата на получените JSON данни: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Грешка във формата на получените JSON данни: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Грешка във формата на получените JSON данни: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Грешка във формата на получените JSON данни!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Грешка във формата на получените JSON данни: id не е цяло число</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Грешка във формата на получените JSON данни: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Грешка при вход, съобщение за грешка:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Грешка при вход</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Грешка при извличане на потребителските данни, съобщение за грешка:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Неуспешно извличане на потребителските данни</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Неуспешно извличане на видовете тестове, съобщение за грешка:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Неуспешно извличане на видовете тестове</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Грешка във формата на получените JSON данни: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Показателите на обекта не са съхранени</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Неуспешно извличане на данните за обекта, съобщение за грешка:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Неуспешно извличане на данните за обекта</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Неуспешно извличане на информация за актуализацията, съобщение за грешка:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Включете мрежовия кабел и опитайте отново</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Неуспешна мрежова връзка!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>отговорът е по-голям от %1 байта</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сървърът отговори %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>заглавната част на отговора е по-дълга от %1 байта</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>отговорът не е валиден HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>адресът не е http или https адрес</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>дължината на отговора не е посочена</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>отговорът е кодиран (%1) и не може да бъде прочетен</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Ред %1 не е импортиран (ИД на проба %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Името е твърде дълго. Побират се най-много %1 знака; китайски, гръцки или кирилски знак заема мястото на два.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Четенето спря на ред %1: клетка %2 е празна или не съдържа текст. Нито този ред, нито редовете под него са прочетени.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Редовете под ред %1 не са прочетени: наведнъж се четат най-много %2 реда с информация за проби.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Номерът на личната карта е твърде дълъг. Побират се най-много %1 знака; китайски, гръцки или кирилски знак заема мястото на два.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Таймер за заспиване</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Автоматично спиране на нагряването, когато не се извършват тестове</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 часа</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 часа</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 часа</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 часа</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 часа</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 часа</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 часа</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 часа</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Час на стартиране на инкубацията</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Изберете час, в който инкубаторът да започва да нагрява всеки ден</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Премахни</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Добави час</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Настройка на инкубатора</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Час на стартиране на инкубацията</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Таймер за заспиване</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функция „Само четене“</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Поставете термометъра в зоната за инкубация на касетата, както е указано в ръководството</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Неизправен нагревателен модул!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неизправен температурен сензор!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Уредът загрява до целевата температура, изчакайте малко и опитайте отново по-късно!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Извадете термометъра и поставете лентата за проверка</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Проверка на интернет връзката</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Четецът се синхронизира с облака</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Извличане на видовете тестове от облака</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Изтегляне, изчакайте</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Наистина ли искате да маркирате това като положителна контрола?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Маркирай като положителна контрола</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Маркирай като контрола на животно</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Мрежовите настройки трябва да се променят само от квалифициран персонал</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Автоматично получаване на IP адрес</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP на уреда</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Подмрежова маска</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Шлюз по подразбиране</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Адрес на сървъра</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Порт на сървъра</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Приложи</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Запази</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Въведете номер на страница</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Въведените данни съдържат грешка, проверете!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Грешно въведен диапазон на страници!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Изберете вид тест</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 линии</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 линии</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 линии</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 линии</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Синхронизирано:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>История на проверките</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Предишна стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Следваща стр.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал на тестове</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Отчитане</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Бележка</translation>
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
        <translation>Експортът на данни завърши!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Грешка при експорт на данни!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Няма данни!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Извадете термометъра и поставете стандартната касета с 5 линии</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Старт на тест</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Поставете стандартната касета с 5 линии</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Тече тест за проверка!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Грешка на мотора, рестартирайте!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Поставете теста правилно!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Резултати от теста за проверка</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>За успешен тест за проверка температурата и проверката трябва да са в изискваните граници. &#x2028;&#x2028;Четецът трябва да е в изисквания диапазон на съотношение 1,0&#xa0;±&#xa0;0,1 за всяка тестова линия, а температурата – в рамките на ±&#xa0;2,0 градуса.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментирай</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Резултати от теста за проверка</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Неуспешната проверка показва, че инкубаторът или скенерът не работят според спецификациите. Свържете се с ръководителя си.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Успешната проверка потвърждава, че инкубаторът и скенерът работят според спецификациите.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Дата и час:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Качване:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Отчитане:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Печат на резултата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Поз. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Реал. поз. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Стойност CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Стойност T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Успешна проверка</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Неуспешна проверка</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 линии</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 линии</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 линии</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 линии</translation>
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
        <translation>Синхронизирано</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Несинхронизирано</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Готов за старт на теста</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Инкубация и четене</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Само четене</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Тест:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ИД проба:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Инкубация и четене</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Старт на тест</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Готов за повторно четене</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Наместете тест-лентата и прочетете теста отново</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Четене</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Готов за потвърдителен тест</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Готов за втори потвърдителен тест</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Пригответе нова инкубирана проба за тест</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Пригответе нова проба за тест</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Нанесете млякото върху касетата и я поставете изцяло в четеца</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Грешка на мотора, рестартирайте!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Тече серийно тестване!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Неизправен нагревателен модул!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неизправен температурен сензор!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Регулирането на температурата не е включено. Да се включи ли?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканиране на QR код</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR кодът не може да бъде прочетен. Поставете касетата изцяло в четеца.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR кодът на касетата вече е използван. Поставете нова касета.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Избраният вид тест не съответства на QR кода на касетата.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Поставете теста правилно!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Старт на потвърдителен тест</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Старт на втори потвърдителен тест</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Старт на нов тест</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Поставената касета вече е инкубирана. Само прочетете теста.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Инкубация %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касетата е извадена, стартирайте теста отново.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Тече тест!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Отказ от теста?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Целева температура: %1, все още не е достигната, изчакайте...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканиране на QR код</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Пропусни засега</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Сканирайте QR кода, за да продължите</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>За да продължите, сканирайте QR кода </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>на новата инкубирана проба</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR кодът вече е сканиран</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Показателят не съвпада!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканиране на QR код</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканирай</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR кодът не може да бъде прочетен. Поставете касетата изцяло в четеца.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR кодът на касетата вече е използван. Поставете нова касета.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Избраният вид тест не съответства на QR кода на касетата.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Нанесете млякото върху касетата&#x2028;и я поставете изцяло в четеца</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Сканирайте или въведете ИД на оператор</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Сканирайте или въведете данни за теста</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД на оператор</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД на проба</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>График на тестовете за проверка</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Въведете броя тестове между две проверки</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Брой тестове</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Старт на проверка сега</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>История на проверките</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Въведените данни съдържат грешка, проверете!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Броят тестове не може да бъде по-малък или равен на нула!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Успешно запазено!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Тест за проверка се препоръчва поне веднъж месечно. Преди теста пригответе термометър и стандартна касета.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Яркост на екрана</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>По-тъмно</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>По-светло</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Яркостта на екрана не можа да бъде променена.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Избор на данни</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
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
        <translation>Изберете партида</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Номер на партида:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Неуспешен избор на показател</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Изберете дата</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>дата:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Изберете варианти на тестове</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Можете да промените избора по всяко време</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Добави нов вид тест</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 е импортиран успешно</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Неуспешен импорт!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Грешка във формата на QR кода!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 вече е наличен</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Грешка при импорт на %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Извличане на наличните видове тестове!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Добавете нов вид тест, като сканирате QR кода в комплекта с тестове.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Английски</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немски</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Френски</translation>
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
        <translation>Испански</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турски</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словашки</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабски</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Полски</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Гръцки</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Италиански</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финландски</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовски</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Естонски</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Унгарски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румънски</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенски</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датски</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албански</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украински</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хърватски</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сръбски</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Български</translation>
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
        <translation>Швейцарски немски</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Изберете предпочитания език</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Актуализиране на езиците от USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Смяната на езика изисква рестартиране. Продължаване?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Файлът с езиковия пакет не е намерен!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Грешка при импорт на езиковия пакет!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Езикът е импортиран, рестартирайте, за да завършите актуализацията!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Изберете вида проба</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Първо завършете нов тест</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Изберете Wi-Fi връзка.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Търси</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Свързано</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Свързване, изчакайте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Свързване към</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi парола за %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Невалидна парола!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Свързване към </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Неуспешна Wi-Fi връзка, проверете паролата</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi парола</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Грешна парола!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Свързване към </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Избор на език</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Избор на видове тестове</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Тест за проверка</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Свързване с интернет</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Настройка на принтера</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Настройка на QR код</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Настройка на коментари</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Настройка на ИД на проба</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Настройка на ИД на оператор</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Настройка на инкубатора</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Настройка на микроключа</translation>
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
        <translation>Дата &amp;&amp; час</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Яркост на екрана</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Облак Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Актуализации на софтуера</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Въведете паролата</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Грешна парола!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Искате ли да разрешите печата?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Искате ли да разрешите коментарите?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Искате ли да разрешите сканирането на QR кодове?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Искате ли да разрешите експорта на данни към LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Искате ли да разрешите ИД на проба?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Искате ли да разрешите ИД на оператор?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Искате ли да разрешите инкубатора?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Искате ли да разрешите микроключа?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функция „Само четене“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Можете да промените това по всяко време в настройките.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сега</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Вкл.: при тестване ще виждате опциите „Само четене“ и „Инкубация и четене“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Изкл.: при тестване ще виждате само опцията „Инкубация и четене“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Изкл.</translation>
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
        <translation>Вход в облака Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Грешно потребителско име или парола, опитайте отново</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропусни засега</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Няма мрежа</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Наистина ли искате да излезете?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Наистина ли искате да пропуснете тази стъпка?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Връзката с интернет гарантира, че настолният четец е актуален и защитен. Можете да промените това по всяко време в настройките.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Да, пропусни засега</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Искам да се свържа с интернет</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Ако пропуснете входа, четецът остава без защита. Наистина ли искате да продължите?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Да, пропусни</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Инсталирай сега</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Изтегли</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Изчакване...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Изтегляне...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Актуализацията на софтуера може да изтрие данните в четеца. Първо архивирайте данните си.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Търсене на актуализация на софтуера</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Актуализация на софтуера</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Възстановете интернет връзката</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Открита е нова версия. Искате ли да видите актуализацията?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Уредът вече има инсталиран най-новия софтуер и в облака няма по-нова версия.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Слаба мрежова връзка, изтекло време за свързване! Продължаване или отказ от изтеглянето?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Изтеглянето не е завършено. Искате ли да го спрете?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Актуализирай
въпреки това</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Сила на звука</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Изкл.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Проверка на температурата</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Въведете ръчно температурата, показана на външния термометър</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Измерена температура</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Въведените данни съдържат грешка, проверете!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Преди да въведете показаната температура, изчакайте температурата на външния термометър да се стабилизира. Това може да отнеме 1-2 минути.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Получи</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Изпрати</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Изчисти данните</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Граница на интеграла</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>КПД на нагряване</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Зона на регулиране</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Неуспешно изпращане, изпратете отново.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Получено</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментирай</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Дата и час:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Потребител:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ИД проба:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Качване:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Бележка:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Номер на партида:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Концентрация:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Маркирай като положителна контрола</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Прочети отново</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Несинхронизирано</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизирано</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Тестът е отрицателен</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Тестът е положителен</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Тестът е невалиден</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Тестът е слабо положителен</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Старт на втори потвърдителен тест</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Печат на резултата</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Старт на нов тест</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Старт на потвърдителен тест</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Маркирай като</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Тестът все още не е напълно развит и се нуждае от допълнителна инкубация. Резултатите ще се покажат скоро.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Тестът е невалиден. За допълнителни указания се обърнете към ръководителя си.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Наистина ли искате да се върнете, без да завършите потвърждението?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Наистина ли искате да маркирате теста като едно от следните?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Резултатът е отпечатан</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Неуспешно задаване на системния час!</translation>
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
        <translation>Актуализация на програмата</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Актуал. програмата</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Мрежова актуализация</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Актуал. нач. екран</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Рестартирай</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Актуал. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Актуализирай ос X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Актуализирай ос Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Актуализирай темп.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Не е намерена USB памет, поставете такава и опитайте отново...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Папката Update не е намерена...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Актуализиране на BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Актуализацията се инсталира, не изключвайте уреда!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Актуализацията завърши!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Актуализиране на BIN, изчакайте...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Новата програма не е намерена!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Грешка във формата на BIN файла!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Неуспешно копиране на новата програма!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Актуализиране на програмата, изчакайте...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Пакетът за актуализация не съответства!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Копиране на програмата, изчакайте...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Програмата е копирана</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Рестартирайте уреда, за да завършите актуализацията...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Актуализиране на началния екран, изчакайте...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Актуализиране на началния екран, изчакайте...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Файлът на началния екран не е намерен!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Неуспешна актуализация на началния екран!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Началният екран е актуализиран!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Подготовка за рестартиране, изчакайте...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Платката не отговори на актуализацията на фърмуера.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Не е намерена USB памет, уверете се, че е поставена, и опитайте отново...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Папката Update не е намерена...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Пакетът за актуализация не съответства!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Грешка във формата на BIN файла!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Грешка при копиране на BIN файла!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Пакетът не е намерен. Проверете дали tar пакетът е в папката Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Неуспешно копиране на новата програма!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Искате ли да рестартирате уреда сега, за да завършите актуализацията?
За да избегнете загуба на данни, експортирайте записите от тестове преди рестартирането.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Актуализации на софтуера</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB актуализация</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Мрежова актуализация</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Фабрично нулиране</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Актуализацията на софтуера може да изтрие данните в четеца. Първо архивирайте данните си.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Актуализирай
въпреки това</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Актуализиране на програмата, изчакайте...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Няма мрежа</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Въведете паролата</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Грешна парола!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Базата данни не можа да бъде нулирана. Настройките са нулирани, записите от тестове са запазени.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Препоръчва се проверка</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Старт на проверка сега</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропусни</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>На този етап се препоръчва тест за проверка. Преди теста пригответе термометър и лента за проверка. Можете да планирате тестове за проверка и от настройките.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Въведете паролата за Wi-Fi връзката</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продължи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Напишете коментар към резултата</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Данни за теста</translation>
    </message>
</context>
</TS>
