<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Верзија на софтвер:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Сериски број:</translation>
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
        <translation>За уредот</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Внесете сериски број</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Верзија на софтвер:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Сериски број:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Во ред</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Внесете ИД на примерок</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Примероци на чекање ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Ажурирање на крива</translation>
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
        <translation>Се прави резерва на плочата на ротор, почекајте!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Се прави резерва на контролната плоча за тест, почекајте!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Се прави резерва на плочата на канал, почекајте!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Се враќа контролната плоча за тест, почекајте!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Се враќа плочата на ротор, почекајте!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Се враќа плочата на канал, почекајте!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Грешка во комуникацијата, резервата на параметар 1 на контролната плоча не успеа!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Грешка во комуникацијата, резервата на параметар 2 на контролната плоча не успеа!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Грешка во комуникацијата, враќањето на параметар 1 на контролната плоча не успеа!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Грешка во комуникацијата, враќањето на параметар 2 на контролната плоча не успеа!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Плоча на ротор
резерва на податоци</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Контролна плоча
резерва на податоци</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Плоча на канал
резерва на податоци</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Плоча на ротор
враќање податоци</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Контролна плоча
враќање податоци</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Плоча на канал
враќање податоци</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Да се направи резерва на контролната плоча?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Се прави резерва на параметар 1 на контролната плоча…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Да се вратат параметрите на контролната плоча?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Започнува враќање на податоци 1 на контролната плоча…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Да се вратат параметрите на плочата на ротор?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Да се вратат параметрите на плочата на канал?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Да се направи резерва на плочата на ротор?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Да се замени плочата на канал?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Вратените податоци не се JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Слаба мрежна врска, истече времето за поврзување</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Грешка при најава, порака за грешка:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Грешка при најава</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Вредност за најава содржи нов ред</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Корисничкото име, лозинката или ИД на клиент се предолги</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Грешка при преземање на видовите тестови!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Грешка во форматот на JSON податоците: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Грешка при преземање на податоци за локацијата</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Проверката на пакетот за ажурирање не успеа, преземете го повторно!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Преземањето на пакетот за ажурирање не успеа, обидете се повторно</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Грешка во форматот на JSON податоците: id не е цел број</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Корисничкото име или лозинката се предолги за најава преку Wi-Fi. Секое прима најмногу %1 знаци; буква со дијакритички знак или нелатинска буква се брои како две, кинески знак како три.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Податоци за КК: внесете ги рачно или увезете ID картичка за КК!</translation>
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
        <translation>Увези ID картичка</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>КК</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Запри КК</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печати</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излез</translation>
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
        <translation>Податоци за КК:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Реф. позиција C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Реф. позиција T</translation>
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
        <translation>Резултат од КК:</translation>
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
        <translation>КК во тек...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Аналитот за КК е истечен!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Податоците за КК се увезени!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Нема податоци за КК!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Турнете ја лентата до крај!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Во тек е поединечен тест!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Во тек е сериско тестирање!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Започни КК</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Прво направете КК!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Лента %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>КК успешна</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>КК неуспешна, контактирајте го производителот!</translation>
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
        <translation>Опсег: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ресетирај</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Стара картичка</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Нова картичка</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Тест со касета</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Тест со лента</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неважечки внес, проверете!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Зачувано!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Промените не се зачувани. Сепак излез?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Да се вратат стандардните C/T позиции?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Вратено!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n линија</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линии</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n линија:</numerusform>
            <numerusform>%n линии:</numerusform>
            <numerusform>%n линии:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Зададено</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Вистинско</translation>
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
        <translation>Резултатот од тестот не е зачуван!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Нема целосна резерва на параметрите на контролната плоча, враќањето е одбиено!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Иницијализацијата на CAN не успеа!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Увозот на ID картичката не успеа, обидете се повторно!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Резервата на параметрите не успеа, обидете се повторно!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Се прави резерва на параметар 2 на контролната плоча…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Параметрите се зачувани, продолжете со замената на плочата!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Испратените и примените податоци се разликуваат, враќањето на параметар 1 не успеа!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Започнува враќање на податоци 2 на контролната плоча…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Податоците на контролната плоча се вратени!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Читање ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Нема слика на фирмвер за испраќање до плочата.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Сликата на фирмверот е поголема од %1 бајти.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Плочата престана да одговара за време на ажурирањето.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Плочата побара страница %1 од слика со %2 страници.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Страницата %1 од сликата на фирмверот не може да се прочита.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Плочата не можеше да ја избрише флеш-меморијата.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Плочата испрати непознато барање (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Плочата не го заврши ажурирањето во рок од %1 с.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Плочата постојано бараше страница %1 од сликата.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Засилување</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Конзист.</translation>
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
        <translation>Флуоресценција</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Мод. фрекв.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Фаз. доцнење</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Стапка</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Временски разл.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Квантна точка</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Ласер</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Ход на мотор</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Доцнење скен. код</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Доцнење скен. лента</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Фино доцнење</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Прозорец скен.</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Светлина 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Светлина 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Точки мерење</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Производител</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Стапка код</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Доцнење 2-LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Внатр.</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Надвор.</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Плоча</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Внатр. ласерски код</translation>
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
        <translation>Врем. разл.
флуор.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Флуор.
квант. точка</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Запиши параметри</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Читај параметри</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излез</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Засил. флуоресценција</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Засилување злато</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Конзист. флуор.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Конзист. злато</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Лента %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Засилување сигнал</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Читај параметри</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Запиши параметри</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излез</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неважечки внес, проверете!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT поз.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT вист. поз.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT вредност</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД на примерок</translation>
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
        <translation>ИД на оператор</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Број на серија</translation>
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
        <translation>Неважечки</translation>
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
        <translation>Извоз на податоци</translation>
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
        <translation>ИД на оператор</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД на примерок</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Сериски број</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Време&amp;Датум</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Белешка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Вид на тест</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Вкупен резултат</translation>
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
        <translation>C_ВистПоз</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_ВистПоз</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_ВистПоз</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_ВистПоз</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_ВистПоз</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_ВистПоз</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативен</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитивен</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо позитивен</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважечки</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Сер. бр. на читач</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Верзија на софтвер на читач</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал на тестови</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Отчитување</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Интензитет на линија</translation>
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
        <translation>Стареење</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Зад. конц.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Крива</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Извези податоци</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Автом. тест</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Прикачи во облак</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Прикачи во LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Автом. ИД на прим.</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Кориснички функции</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Функции на уредот</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Проверка на позиција</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Лабораториски режим</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Бр. на клиент</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Зачувувањето не успеа</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Загревање за инкубација</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Режим внатрешен QR код</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ИД е предолг. Собира најмногу %1 знаци; кинески, грчки или кириличен знак зазема место на два.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Знаци што записот не може да ги зачува: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Бајти што не формираат знак: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Контролни знаци (не се прикажуваат): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Засилување конц.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Засилување</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Неважечки формат, внесете повторно!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Зачувувањето не успеа</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Зачувано</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Да се вратат сите засилувања на аналити на стандардни?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Да се вратат сите засилувања на серии на стандардни?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Да се вратат сите референтни опсези на стандардни?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Забелешка: допрете ја листата за да го измените засилувањето</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Претходна</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Следна</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Стандардно</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Увези конфиг.</translation>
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
        <translation>Бр. аналит</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Серија код</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Име на аналит</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Серија реагенс</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Засилување</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Забелешка: допрете ја листата за да го измените референтниот опсег</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Се чита нова крива, почекајте...</translation>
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
        <translation>Следна</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Отфрли</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Бр.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Бр. аналит</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Серија код</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Име на аналит</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Серија реагенс</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Рок на траење</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Изберете аналит!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Грешка во складирањето податоци. Потребно е фабричко ресетирање и сите податоци ќе се изгубат. Продолжи?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Негативен</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Позитивен</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Јазикот е увезен, рестартирајте за да се заврши ажурирањето!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касетата е извадена, започнете го тестот повторно.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Подготвено, започнете тест!</translation>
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
        <translation>Поединечен тест</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Аналити</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Сериски тест</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Се инсталира, почекајте...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Крива на температура</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Грешка во флеш-меморијата</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Грешка во складирање параметри на канал</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Дефект на детекциониот дел, контактирајте сервис</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Неуспешна проверка на податоци од канал, грешка во конфигурацијата</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Каналот не одговара на производителот 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Грешка во вредност на параметар на канал</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Грешка на моторот</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неисправен сензор за температура!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Истече времето за командата за мерење</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Грешка на уредот</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Нема ID картичка!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нема податоци!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Увозот не успеа!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Аналит: %1  Серија: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Грешка во CAN комуникацијата: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Грејниот модул е неисправен!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Аналит %1-%2 е увезен
 Аналит: %3  Серија: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Неуспешни последователни обиди за инсталирање: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Фирмверот на плочата %1 не е инсталиран: %2 Тој е оставен настрана и нема повторно да се инсталира.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Има %1 бајти, а фирмверот на плочата има од %2 до %3 бајти.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Фирмверот на плочата %1 не е инсталиран: %2 Тој е избришан.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Јазик</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Промената на јазикот бара рестартирање. Продолжи?</translation>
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
        <translation>Запамти лозинка</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автом. најава</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Најави се</translation>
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
        <translation>Комуникацијата со механизмот не успеа, проверете го уредот!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID картичка</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Печатач</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Позиција скен.</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Допир</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Читај лична
карта</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Центрирање точка</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Прекинувач поз.</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Исчисти</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Излез</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Тест оптоварување</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Праќањето на CAN не успеа</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Запишување ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Грешка на ID картичка: не е пронајдена</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Грешка на ID картичка: нема податоци</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Читање/запишување ID картичка во ред</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Грешка при читање/запишување ID картичка</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Дали сакате сега да го рестартирате уредот за да се заврши ажурирањето?
За да избегнете губење податоци, извезете ги записите од тестовите пред рестартирањето.</translation>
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
        <translation>Додајте нов вид на тест со скенирање на QR кодот во комплетот за тестирање.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Во ред</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Мрежни поставки</translation>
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
        <translation>Прекини</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Поврзи</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>IP адреса на PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Порта на PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Поврзувањето не успеа!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Нема мрежа</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Грешка при преземање на URL за верзијата!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Не успеа преземањето на податоци за ажурирање</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Леќата на читачот е валкана, контактирајте го менаџерот!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Тестот не е правилно вметнат или леќата на читачот е валкана. Вметнете го тестот повторно; ако пораката се појави пак, контактирајте го менаџерот!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS поставки</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS порта</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Сериска</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Етернет</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Оддалечена IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Оддалечена порта</translation>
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
        <translation>Прикачи во LIS по секој тест</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC софтвер</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Порта</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Лична карта</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Во ред</translation>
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
        <translation>Возраст</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Испитувач</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Време печат.</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Вид примерок</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Институција</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Број на ЛК</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Бр. на серија</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Време на земање</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Реф. опсег</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Содржина за печатење</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Во ред</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Портата на печатачот не е отворена: ништо не е испечатено.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Печатачот не го прими целиот извештај.</translation>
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
        <translation>Вид на тест: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Извештај од тест</translation>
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
        <translation>Време на КК</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Резултат од КК</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Зададено</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Вистинско</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Претходен</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Следен</translation>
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
        <translation>Цел T</translation>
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
        <translation>Цел T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Праг T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Нема претходен запис</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Претходниот запис не може да се прочита</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Нема следен запис</translation>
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
        <translation>Одбиено</translation>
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
        <translation>Животинска контрола</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативен</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо позитивен</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитивен</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважечки</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB меморијата не е пронајдена!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Преземањето е завршено</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Не успеа преземањето на видовите тестови</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Референтен опсег</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Бр. на производ (1~255)</translation>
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
        <translation>Картичка 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Картичка 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Картичка 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Картичка 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Картичка 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Вид на примерок</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Резултат %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Забелешка: повеќе опсези одделете ги со точка-запирка (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Стандардно</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Погрешен број на аналит!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Зачувано</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Зачувувањето не успеа</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Да се вратат стандардните референтни опсези?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Враќањето не успеа</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Бр. на ЛК:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Машки</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Женски</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Примерок:</translation>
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
        <translation>Возраст:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Зачувано</translation>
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
        <translation>Исчисти</translation>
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
        <translation>Читај лична карта</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Податоци за аналит</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Примерок:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Бр. на ЛК:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Машки</translation>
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
        <translation>Возраст:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Испитувач:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Да се избрише %1?</translation>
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
        <translation>Нема податоци за аналит %1, серија %2</translation>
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
        <translation>Функции</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Алатки</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Излез од режим</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Внесете ја администраторската лозинка</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Погрешна лозинка, внесете ја повторно!</translation>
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
        <translation>Забелешка: уредот само загрева. Цел под собната температура не може точно да се одржи!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Тековна цел (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Цел</translation>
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
        <translation>Целната температура е надвор од опсег</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Температурата е поставена</translation>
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
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Поставувањето на системското време не успеа!</translation>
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
        <translation>За уредот</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T поз.</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Извоз лог</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Да се вратат фабричките поставки?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Копирањето на logbak.txt не успеа!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Копирањето на log.txt не успеа!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Копирањето е завршено!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Зачувувањето на фирмверот не успеа, преземете го повторно!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Новиот фирмвер е преземен. Да се рестартира уредот сега за да се заврши ажурирањето?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Преземањето на фирмверот е завршено, дали сакате сега да го инсталирате ажурирањето? Уредот автоматски ќе се рестартира по инсталацијата.</translation>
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
        <translation>WLAN поставки</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Тековна WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Достапни WLAN</translation>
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
        <translation>Поврзи</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Се поврзува, почекајте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Поврзи се со</translation>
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
        <translation>Поврзување со </translation>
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
        <translation>Посветло</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Потемно</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Осветленост: ниво %1</translation>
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
        <translation>Читај нова крива</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Аналитот не може да се избере</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Како сакате да се поврзете на интернет?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Поврзи со етернет кабел</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Прескокни засега</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Изберете начин на извоз</translation>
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
        <translation>Празно</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Бришење наназад</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Внеси</translation>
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
        <translation>Во ред</translation>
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
        <translation>ИД на примерок</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Белешка</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Синхр.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Резултати од тестови</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Претходна стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Следна стр.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативен</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитивен</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабо позитивен</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неважечки</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Извозот на податоци е завршен!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Грешка при извоз на податоци!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Изберете податоци за извоз</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Сите податоци</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Избери податоци</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нема податоци!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Внесете лозинка</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Дали сте сигурни дека сакате да го избришете записот?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Записот е избришан!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Бришењето на записот не успеа!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Записи од тестови</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Започни тест</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Најави се сега </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Во оваа фаза се препорачува тест за проверка. Пред тестот подгответе термометар и лента за проверка. Тестовите за проверка можете да ги започнете во поставките.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Внесете лозинка</translation>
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
        <translation>Истече времето за одговор, обидете се повторно!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Барањето не успеа, порака за грешка:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Грешка во комуникацијата со интерфејсот</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Вратените податоци не се JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Грешка во форматот на JSON податоците</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token не е текст</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Грешка во форматот на JSON податоците: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Грешка во форматот на JSON податоците: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Грешка во форматот на JSON податоците: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Грешка во форматот на JSON податоците: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Грешка во форматот на JSON податоците!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Грешка во форматот на JSON податоците: id не е цел број</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Грешка во форматот на JSON податоците: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Грешка при најава, порака за грешка:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Грешка при најава</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Грешка при преземање кориснички податоци, порака:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Не успеа преземањето на корисничките податоци</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Не успеа преземањето на видовите тестови, порака:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Не успеа преземањето на видовите тестови</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Грешка во форматот на JSON податоците: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Аналитите на локацијата не се зачувани</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Не успеа преземањето на податоци за локацијата, порака:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Не успеа преземањето на податоци за локацијата</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Не успеа преземањето на податоци за ажурирање, порака:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Приклучете го мрежниот кабел и обидете се повторно</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Мрежното поврзување не успеа!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>одговорот е поголем од %1 бајти</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>серверот одговори %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>заглавието на одговорот е подолго од %1 бајти</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>одговорот не е валиден HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>адресата не е http или https адреса</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>должината на одговорот не е наведена</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>одговорот е кодиран (%1) и не може да се прочита</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Редот %1 не е увезен (ИД на примерок %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Името е предолго. Собира најмногу %1 знаци; кинески, грчки или кириличен знак зазема место на два.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Читањето запре кај редот %1: ќелијата %2 е празна или не содржи текст. Ниту тој ред ниту редовите под него не се прочитани.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Редовите под редот %1 не се прочитани: одеднаш се читаат најмногу %2 редови со информации за примероци.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Бројот на ЛК е предолг. Собира најмногу %1 знаци; кинески, грчки или кириличен знак зазема место на два.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Тајмер за мирување на инкубација</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Автоматски запри го загревањето кога нема тестови</translation>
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
        <translation>Зачувај</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Време на почеток на инкубација</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Изберете време кога инкубаторот секој ден почнува да загрева</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Отстрани</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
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
        <translation>Поставки на инкубатор</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Време на почеток на инкубација</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Тајмер за мирување на инкубација</translation>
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
        <translation>Ставете го термометарот во делот за инкубација на касети како што е опишано во упатството</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Грејниот модул е неисправен!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неисправен сензор за температура!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Уредот се загрева до целната температура, почекајте малку и обидете се повторно!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Извадете го термометарот и вметнете ја лентата за проверка</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Се проверува интернет врската</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Читачот се синхронизира со облакот</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Се преземаат видовите тестови од облакот</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Се презема, почекајте</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Дали сте сигурни дека сакате да го означите како позитивна контрола?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Означи како позитивна контрола</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Означи како животинска контрола</translation>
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
        <translation>Мрежните поставки треба да ги менува само стручен персонал</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Автоматски добиј IP адреса</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP на уредот</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Подмрежна маска</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Стандарден портал</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Адреса на сервер</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Порта на сервер</translation>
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
        <translation>Зачувај</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Внесете број на страница</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Внесот содржи грешка, проверете!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Погрешно внесен опсег на страници!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Изберете вид на тест</translation>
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
        <translation>Продолжи</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Синхр.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Историја на проверки</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Претходна стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Следна стр.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Датум/време</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал на тестови</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Отчитување</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Белешка</translation>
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
        <translation>Извозот на податоци е завршен!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Грешка при извоз на податоци!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нема податоци!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Извадете го термометарот и вметнете ја стандардната касета со 5 линии</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Започни тест</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Вметнете ја стандардната касета со 5 линии</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Тестот за проверка е во тек!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Грешка на моторот, рестартирајте!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Вметнете го тестот правилно!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Резултати од проверката</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>За успешна проверка, температурата и отчитувањето мора да бидат во пропишаните граници. &#x2028;&#x2028;Читачот мора да биде во опсег 1,0&#xa0;±&#xa0;0,1 од односот за секоја тест линија, а температурата во рамки од ±&#xa0;2,0 степени.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментирај</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Резултати од проверката</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Неуспешна проверка значи дека инкубаторот или скенерот не работат според спецификациите. Контактирајте го претпоставениот.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Успешната проверка потврдува дека инкубаторот и скенерот работат според спецификациите.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Датум и време:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Прикачување:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Отчитување:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Печати резултат</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT поз.</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT вист. поз.</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT вредност</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Вредност T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Проверката е успешна</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Проверката не успеа</translation>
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
        <translation>Подготвено за почеток на тест</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Инкубирај и читај</translation>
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
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Примерок:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Инкубирај и читај</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Започни тест</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Подготвено за повторно читање</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Наместете ја тест-лентата и прочитајте го тестот повторно</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читај</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Подготвено за тест за потврда</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Подготвено за втор тест за потврда</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Подгответе нов инкубиран примерок</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Подгответе нов примерок</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Нанесете млеко на касетата и вметнете ја касетата до крај во читачот</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Грешка на моторот, рестартирајте!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Во тек е сериско тестирање!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Грејниот модул е неисправен!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неисправен сензор за температура!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Контролата на температурата не е вклучена, дали сакате да ја вклучите?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Скенирање QR код</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR кодот не може да се прочита. Вметнете ја касетата до крај во читачот.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR кодот на касетата е веќе користен. Вметнете нова касета.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Избраниот вид на тест не одговара на QR кодот на касетата.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Вметнете го тестот правилно!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Тест за потврда</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Втор тест за потврда</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Нов тест</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Вметнатата касета е веќе инкубирана. Продолжете само со читање на тестот.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Инкубација %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касетата е извадена, започнете го тестот повторно.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Тестирање!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Да се откаже тестот?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Целна температура: %1, сè уште не е достигната, почекајте...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Скенирање QR код</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Прескокни засега</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Скенирајте го QR кодот за да продолжите</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Скенирајте го QR кодот на новиот инкубиран </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>примерок за да продолжите</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR кодот е веќе скениран</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Аналитот не одговара!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Скенирање QR код</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Скенирај</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR кодот не може да се прочита. Вметнете ја касетата до крај во читачот.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR кодот на касетата е веќе користен. Вметнете нова касета.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Избраниот вид на тест не одговара на QR кодот на касетата.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Нанесете млеко на касетата&#x2028;и вметнете ја касетата до крај во читачот</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Скенирајте или внесете го ИД на операторот</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Скенирајте или внесете податоци за тестот</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ИД на оператор</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ИД на примерок</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Закажи тест за проверка</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Внесете колку тестови да се направат меѓу две проверки</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Број на тестови</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Започни проверка сега</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Историја на проверки</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Внесот содржи грешка, проверете!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Бројот на тестови не може да биде нула или помал!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Успешно зачувано!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Тест за проверка се препорачува најмалку еднаш месечно. Пред тестот подгответе термометар и стандардна касета.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Осветленост на екранот</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Потемно</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Посветло</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Осветленоста на екранот не можеше да се промени.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Избери податоци</translation>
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
        <translation>Изберете серија</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Број на серија:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Аналитот не може да се избере</translation>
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
        <translation>Во ред</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Изберете датум</translation>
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
        <translation>Изберете ги варијантите на тест</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Изборот секогаш можете да го измените подоцна</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Додај нов вид на тест</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 е успешно увезен</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Увозот не успеа!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Грешка во форматот на QR кодот!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 е веќе достапен</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Грешка при увоз на %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Се преземаат достапните видови тестови!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Додајте нов вид на тест со скенирање на QR кодот во комплетот за тестирање.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Англиски</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Германски</translation>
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
        <translation>Полски</translation>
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
        <translation>Унгарски</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Романски</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенечки</translation>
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
        <translation>Украински</translation>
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
        <translation>Швајцарски германски</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Изберете јазик</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Ажурирај јазици од USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Промената на јазикот бара рестартирање. Продолжи?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Датотеката со јазичен пакет не е пронајдена!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Грешка при увоз на јазичниот пакет!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Јазикот е увезен, рестартирајте за да се заврши ажурирањето!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Изберете вид на примерок</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Прво завршете нов тест</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Изберете Wi-Fi мрежа.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Барај</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Поврзано</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Се поврзува, почекајте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Поврзи се со</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi лозинка за %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неважечка лозинка!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Поврзување со </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi поврзувањето не успеа, проверете ја лозинката</translation>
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
        <translation>Поврзување со </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Избери јазик</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Избери видови тестови</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Тест за проверка</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Поврзи на интернет</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Поставки на печатач</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Поставки на QR код</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Поставки на коментар</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Поставки на ИД на примерок</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Поставки на ИД на оператор</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Поставки на инкубатор</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Поставки на микропрекинувач</translation>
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
        <translation>Осветленост на екранот</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Облак Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Ажурирања на софтвер</translation>
    </message>
    <message>
        <source>About</source>
        <translation>За уредот</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Внесете лозинка</translation>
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
        <translation>Дали сакате да овозможите печатење?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Дали сакате да овозможите коментари?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Дали сакате да овозможите скенирање QR код?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Дали сакате да овозможите извоз на податоци во LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Дали сакате да овозможите ИД на примерок?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Дали сакате да овозможите ИД на оператор?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Дали сакате да го овозможите инкубаторот?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Дали сакате да го овозможите микропрекинувачот?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функција „Само читање“</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Ова секогаш можете да го промените во поставките.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сега</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Вклучено: при тестирање ги гледате опциите „Само читање“ и „Инкубирај и читај“</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Исклучено: при тестирање ја гледате само опцијата „Инкубирај и читај“</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вклучено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Исклучено</translation>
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
        <translation>Најава во облакот Vellumix™</translation>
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
        <translation>Погрешно корисничко име или лозинка, обидете се повторно</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Прескокни засега</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Одјави се</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нема мрежа</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Дали сте сигурни дека сакате да се одјавите?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Дали сте сигурни дека сакате да го прескокнете чекорот?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Поврзувањето на интернет обезбедува читачот да биде ажуриран и безбеден. Ова секогаш можете да го промените подоцна во поставките.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Да, прескокни засега</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Поврзи ме на интернет</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Предупредување</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Ако ја прескокнете најавата, читачот останува без заштита. Дали сте сигурни дека сакате да продолжите?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Да, прескокни</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Инсталирај сега</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Преземи</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Се чека...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Се презема...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ажурирањето на софтверот може да ги избрише податоците на читачот. Прво направете резервна копија.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Се бара ново ажурирање на софтвер</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ажурирање на софтвер</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Повторно воспоставете интернет врска</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Пронајдена е нова верзија, дали сакате да го видите ажурирањето?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Уредот веќе ја има најновата верзија на софтверот и во облакот нема понова.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Слаба мрежна врска, истече времето! Да се продолжи или откаже преземањето?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Преземањето не е завршено. Дали сакате да го запрете?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Сепак
ажурирај</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Јачина на звук</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Исклучено</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Вклучено</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Проверка на температура</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Рачно внесете ја температурата прикажана на надворешниот термометар</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Измерена температура</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Внесот содржи грешка, проверете!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Почекајте температурата на надворешниот термометар да се стабилизира пред да ја внесете прикажаната температура. Ова може да трае 1-2 минути.</translation>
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
        <translation>Испрати</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Исчисти податоци</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Извези</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Граница интеграл</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Ефикасност на загревање</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Контролен опсег</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Праќањето не успеа, испратете повторно.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Примено</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментирај</translation>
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
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Примерок:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Прикачување:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Белешка:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Број на серија:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Концентрација:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Означи како позитивна контрола</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Прочитај повторно</translation>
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
        <translation>Тестот е негативен</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Тестот е позитивен</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Тестот е неважечки</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Тестот е слабо позитивен</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Втор тест за потврда</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Печати резултат</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Нов тест</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Тест за потврда</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Означи како</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Тестот не е целосно развиен и бара дополнителна инкубација. Резултатите наскоро ќе се прикажат.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Тестот е неважечки. За понатамошни упатства обратете се кај менаџерот.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Дали сте сигурни дека сакате да се вратите без да ја завршите потврдата?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Дали сте сигурни дека сакате да го означите тестот како едно од следново?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Резултатот е испечатен</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Поставки за датум и време</translation>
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
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Поставувањето на системското време не успеа!</translation>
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
        <translation>Ажурирање на програма</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Ажурирај програма</translation>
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
        <translation>Рестартирај</translation>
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
        <translation>Ажурирај X оска</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Ажурирај Y оска</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Ажурирај темп.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Не е пронајдена USB меморија, вметнете една и обидете се повторно...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Папката Update не е пронајдена...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Ажурирање BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Ажурирањето се инсталира, не исклучувајте го уредот!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Ажурирањето е завршено!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Се ажурира BIN, почекајте...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Новата програма не е пронајдена!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Грешка во форматот на BIN датотеката!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Копирањето на новата програма не успеа!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Се ажурира програмата, почекајте...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Пакетот за ажурирање не одговара!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Се копира програмата, почекајте...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Програмата е копирана</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Рестартирајте го уредот за да се заврши ажурирањето...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Се ажурира почетниот екран, почекајте...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Се ажурира почетниот екран, почекајте...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Датотеката за почетниот екран не е пронајдена!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Ажурирањето на почетниот екран не успеа!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Почетниот екран е ажуриран!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Подготовка за рестартирање, почекајте...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Плочата не одговори на ажурирањето на фирмверот.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Не е пронајдена USB меморија, проверете дали е вметната и обидете се повторно...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Папката Update не е пронајдена...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Пакетот за ажурирање не одговара!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Грешка во форматот на BIN датотеката!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Грешка при копирање на BIN датотеката!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Пакетот не е пронајден. Проверете дали tar пакетот е во папката Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Копирањето на новата програма не успеа!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Дали сакате сега да го рестартирате уредот за да се заврши ажурирањето?
За да избегнете губење податоци, извезете ги записите од тестовите пред рестартирањето.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Ажурирања на софтвер</translation>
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
        <translation>Фабричко ресетирање</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ажурирањето на софтверот може да ги избрише податоците на читачот. Прво направете резервна копија.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Сепак
ажурирај</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Се ажурира програмата, почекајте...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нема мрежа</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Внесете лозинка</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Погрешна лозинка!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Базата на податоци не може да се ресетира. Поставките се ресетирани, записите од тестовите се зачувани.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Се препорачува проверка</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Започни проверка сега</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескокни</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Во оваа фаза се препорачува тест за проверка. Пред тестот подгответе термометар и лента за проверка. Тестовите за проверка можете да ги закажете и во поставките.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Внесете ја лозинката за Wi-Fi мрежата</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжи</translation>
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
        <translation>Напишете коментар за резултатот</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зачувај</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Податоци за тестот</translation>
    </message>
</context>
</TS>
