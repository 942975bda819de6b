<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Версія ПЗ:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Серійний номер:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>MAC-адреса LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>MAC-адреса WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Змінити номер</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про прилад</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Введіть серійний номер</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Версія ПЗ:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Серійний номер:</translation>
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
        <translation>Введіть ID проби</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Проби в черзі ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Оновлення кривої</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Мережа</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Резервне копіювання плати поворотного столу, зачекайте!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Резервне копіювання плати керування тестом, зачекайте!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Резервне копіювання плати каналів, зачекайте!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Відновлення плати керування тестом, зачекайте!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Відновлення плати поворотного столу, зачекайте!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Відновлення плати каналів, зачекайте!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Помилка зв&apos;язку, не вдалося зберегти параметр 1 плати керування тестом!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Помилка зв&apos;язку, не вдалося зберегти параметр 2 плати керування тестом!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Помилка зв&apos;язку, не вдалося відновити параметр 1 плати керування тестом!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Помилка зв&apos;язку, не вдалося відновити параметр 2 плати керування тестом!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Плата столу
резервна копія</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Плата керування
резервна копія</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Плата каналів
резервна копія</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Плата столу
відновлення</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Плата керування
відновлення</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Плата каналів
відновлення</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Створити резервну копію плати керування тестом?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Копіювання параметра 1 плати керування тестом…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Відновити параметри плати керування тестом?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Початок відновлення даних 1 плати керування…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Відновити параметри плати поворотного столу?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Відновити параметри плати каналів?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Створити резервну копію плати поворотного столу?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Замінити плату каналів?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Отримані дані не у форматі JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Слабке з&apos;єднання, час очікування вичерпано</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Помилка входу, повідомлення:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Помилка входу</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Значення входу містить розрив рядка</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Ім&apos;я користувача, пароль або ID клієнта задовгі</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Помилка отримання типів тестів!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Помилка формату отриманих даних JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Помилка отримання даних об&apos;єкта</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Помилка перевірки пакета оновлення, завантажте його ще раз!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Не вдалося завантажити пакет оновлення, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Помилка формату отриманих даних JSON: id не є цілим числом</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Ім&apos;я користувача або пароль задовгі для входу через Wi-Fi. Кожне поле вміщує щонайбільше %1 символів; літера з діакритикою або нелатинська рахується за дві, китайський ієрогліф — за три.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Дані КЯ: введіть вручну або імпортуйте ID-картку КЯ!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Смужки:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Смужка:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Імпорт ID-картки</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>КЯ</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Зупинити КЯ</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>За T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>За T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Дані КЯ:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Реф. позиція C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Реф. позиція T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Ціль C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Поріг C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Метод КЯ:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Поріг (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Результат КЯ:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Значення C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Значення T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Значення T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>Виконується КЯ...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Термін дії показника КЯ минув!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Дані КЯ імпортовано!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Немає даних КЯ!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Вставте смужку до упору!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Виконується одиночний тест!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Виконується груповий тест!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Почати КЯ</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Спершу виконайте КЯ!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Смужка %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>КЯ пройдено</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>КЯ не пройдено, зверніться до виробника!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Не пройдено: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Гола смужка</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Касета</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Діапазон: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Стара картка</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Нова картка</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Тест касети</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Тест смужки</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неправильне введення, перевірте!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Збережено!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Зміни не збережено. Все одно вийти?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Відновити типові позиції C/T?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Відновлено!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n лінія</numerusform>
            <numerusform>%n лінії</numerusform>
            <numerusform>%n ліній</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n лінія:</numerusform>
            <numerusform>%n лінії:</numerusform>
            <numerusform>%n ліній:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Задана</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Фактична</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Значення T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Тестування...</translation>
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
        <translation>Не вдалося зберегти результат тесту!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Немає повної резервної копії параметрів плати керування тестом, відновлення відхилено!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Помилка ініціалізації CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Не вдалося імпортувати ID-картку, спробуйте ще раз!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Не вдалося зберегти параметри, спробуйте ще раз!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Копіювання параметра 2 плати керування тестом…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Параметри збережено, можна замінювати плату!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Надіслані й отримані дані різняться, не вдалося відновити параметр 1!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Початок відновлення даних 2 плати керування…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Відновлення даних плати керування тестом завершено!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Читання ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Немає образу прошивки для надсилання на плату.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Образ прошивки більший за %1 байт.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Плата перестала відповідати під час оновлення.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Плата запросила сторінку %1 образу з %2 сторінок.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Не вдається прочитати сторінку %1 образу прошивки.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Платі не вдалося стерти флеш-пам&apos;ять.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Плата надіслала невідомий запит (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Плата не завершила оновлення за %1 с.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Плата раз у раз запитувала сторінку %1 образу.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Підсил.</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Узгодженість</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Дільник CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Флуоресценція</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Част. мод.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Фаз. затримка</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Част. дискр.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Час. розділ.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Квант. точки</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Хід двигуна</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Затр. скан. коду</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Затр. скан. смужки</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Корекція затр.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Вікно сканув.</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Джерело світла 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Джерело світла 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Точки вибірки</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Виробник</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Част. коду</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Затримка 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Внутр.</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Зовн.</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Смужка</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Внутр. лазерний код</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Дзерк. 1D-код</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Дзерк. 2D-код</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Флуор. з
час. розд.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Флуор.
квант. точок</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Записати параметри</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Зчитати параметри</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Підсил. флуор.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Підсил. золота</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Узгодж. флуор.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Узгодж. золота</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Смужка %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Підсил. сигналу</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Зчитати параметри</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Записати параметри</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неправильне введення, перевірте!</translation>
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
        <translation>Факт. поз. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Значення CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID проби</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID оператора</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Номер партії</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Підпоказник</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Конц.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недійсний</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ім&apos;я</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Експорт даних</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Об&apos;єкт</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID оператора</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID проби</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Дата і час</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Позначка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Тип тесту</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Загальний результат</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Речовина</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Результат</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Відношення</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Речовина</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Результат</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Відношення</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Речовина</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Результат</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Відношення</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Речовина</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Результат</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Відношення</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Речовина</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Результат</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Відношення</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Значення</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_ФактПоз</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_ФактПоз</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_ФактПоз</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_ФактПоз</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_ФактПоз</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_ФактПоз</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативний</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитивний</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабопозитивний</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недійсний</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Сер. номер аналізатора</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Версія ПЗ аналізатора</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Інтервал тестів</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показання</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Інтенсивність лінії</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успішно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Невдало</translation>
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
        <translation>Прогін</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Задана конц.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Крива</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Експорт даних</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Автотест</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Надіслати в хмару</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Надіслати в LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Авто ID проби</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Функції користувача</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Функції приладу</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Перевірка поз. картки</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Лабораторний режим</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>№ клієнта</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Помилка збереження</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Нагрів інкубації</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Режим внутр. QR-коду</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID задовгий. Вміщується щонайбільше %1 символів; китайський, грецький або кириличний символ займає місце двох.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Символи, які запис не може зберегти: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Байти, що не утворюють символу: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Керівні символи (не відображаються): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Підсил. концентрації</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Смужка</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Підсилення</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Неправильний формат, введіть ще раз!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Збережено</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Скинути підсилення всіх показників до типових?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Скинути підсилення всіх партій до типових?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Скинути референтні діапазони всіх показників?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Примітка: торкніться списку, щоб змінити підсилення</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Типові</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Імпорт конфіг.</translation>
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
        <translation>№ показника</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Партія коду</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Назва показника</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Партія реагенту</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Підсилення</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Примітка: торкніться списку, щоб змінити референтний діапазон</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Зчитування нової кривої, зачекайте...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Відкинути</translation>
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
        <translation>№ показника</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Партія коду</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Назва показника</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Партія реагенту</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Термін придатності</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Виберіть показник!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Помилка зберігання даних. Потрібне скидання до заводських налаштувань, усі дані буде втрачено. Продовжити?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Негативний</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Позитивний</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Мову імпортовано, перезапустіть для завершення оновлення!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касету вийнято, почніть тест знову.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Готово, почніть тест!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Одиночний тест</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Показники</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Груповий тест</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Встановлення, зачекайте...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Крива температури</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Помилка флеш-пам&apos;яті</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Помилка зберігання параметрів каналу</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Несправний вузол детекції, зверніться до сервісу</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Помилка контрольної суми каналу, помилка конфігурації</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Канал не відповідає виробнику 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Помилка значення параметра каналу</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Помилка двигуна</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Несправність датчика температури!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Тайм-аут команди вибірки</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Помилка приладу</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Немає ID-картки!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Немає даних!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Помилка імпорту!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Показник: %1  Партія: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Помилка зв&apos;язку CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Несправність модуля нагріву!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Показник %1-%2 імпортовано
 Показник: %3  Партія: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Невдалих спроб встановлення поспіль: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Прошивку плати %1 не встановлено: %2 Файл відкладено, його більше не буде встановлено.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Розмір файлу %1 байт, а прошивка плати має розмір від %2 до %3 байт.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Прошивку плати %1 не встановлено: %2 Файл видалено.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Зміна мови потребує перезапуску. Продовжити?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запам&apos;ятати пароль</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автовхід</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Неправильне ім&apos;я користувача або пароль!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Помилка зв&apos;язку з механізмом, перевірте прилад!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-картка</translation>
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
        <translation>Поз. сканування</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Дотик</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Зчитати
посвідчення</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Центрування плями</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Датчик положення</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Тест навантаження</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Помилка надсилання CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Запис ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Помилка ID-картки: ID-картку не виявлено</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Помилка ID-картки: немає даних</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Читання/запис ID-картки OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Помилка читання/запису ID-картки</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Перезапустити прилад зараз, щоб завершити оновлення?
Щоб уникнути втрати даних, експортуйте записи тестів перед перезапуском.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Додайте новий тип тесту, відсканувавши QR-код із набору тестів.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Налаштування мережі</translation>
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
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Під&apos;єднати</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>IP-адреса ПК</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Порт ПК</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Не вдалося під&apos;єднатися!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Немає мережі</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Помилка отримання URL завантаження версії!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Не вдалося отримати інформацію про оновлення</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Лінза аналізатора забруднена, зверніться до керівника!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Тест вставлено неправильно або лінза аналізатора забруднена. Вставте тест знову; якщо повідомлення повториться, зверніться до керівника!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Налаштування LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Порт LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Послідовний</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Віддалений IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Віддалений порт</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Протокол LIS</translation>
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
        <translation>Надсилати в LIS після кожного тесту</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>ПЗ для ПК</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Посвідчення особи</translation>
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
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Виконавець</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Час друку</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Тип проби</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Установа</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>№ документа</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>№ партії</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Час відбору</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Реф. діапазон</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Вміст друку</translation>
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
        <translation>Порт принтера не відкрито: нічого не надруковано.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Принтер не прийняв увесь друк.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успішно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Невдало</translation>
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
        <translation>Верифікація: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Температура: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 лінії</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 лінії</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 лінії</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 ліній</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Тип тесту: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Звіт про тест</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Ціль C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Поріг C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Поріг (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Виміряно</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Час КЯ</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Результат КЯ</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Задана</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Фактична</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Наступний</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Значення T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Ціль T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Поріг T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Значення T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Ціль T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Поріг T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Немає попереднього запису</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Не вдалося прочитати попередній запис</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Немає наступного запису</translation>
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
        <translation>1-ше підтвердження</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2-ге підтвердження</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Відхилено</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Позитивний контроль</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Контроль тварини</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативний</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабопозитивний</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитивний</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недійсний</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-накопичувач не знайдено!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Завантаження завершено</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Не вдалося отримати типи тестів</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Референтний діапазон</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>№ продукту (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Смужка</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Картка 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Картка 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Картка 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Картка 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Картка 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Тип проби</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Результат %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Примітка: розділяйте кілька діапазонів крапкою з комою (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Типові</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Неправильний номер показника!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Помилка збереження</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Відновити типові референтні діапазони?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Не вдалося відновити</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>№ док.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Чол.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жін.</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID проби:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Стать:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Вік:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Збережено</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>Р</translation>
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
        <translation>Очистити</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Зчитати посвідчення</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Дані показника</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID проби:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>№ док.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Чол.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жін.</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ім&apos;я:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Стать:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Вік:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Виконавець:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Видалити %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Показник: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Немає даних для показника %1, партія %2</translation>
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
        <translation>Функції</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Вийти з режиму</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Введіть пароль адміністратора</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Неправильний пароль, введіть ще раз!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Заводський режим</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Мережа</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Примітка: прилад може лише нагрівати. Ціль нижче температури довкілля не може бути точно утримана!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Поточна ціль (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Компенсація</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Цільова температура поза діапазоном</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Температуру встановлено</translation>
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
        <translation>Р</translation>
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
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Не вдалося встановити системний час!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про прилад</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Поз. C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Експорт логу</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Відновити заводські налаштування?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Не вдалося скопіювати logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Не вдалося скопіювати log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Копіювання завершено!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Не вдалося зберегти мікропрограму, завантажте її ще раз!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Нову мікропрограму завантажено. Перезапустити прилад зараз, щоб завершити оновлення?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Мікропрограму завантажено, встановити оновлення зараз? Після встановлення прилад автоматично перезапуститься.</translation>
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
        <translation>Налаштування WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Поточна WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Доступні WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Під&apos;єднати</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Від&apos;єднати</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Під&apos;єднання, зачекайте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Під&apos;єднати до</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Пароль для %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Неправильний пароль!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Під&apos;єднання до </translation>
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
        <translation>Яскравіше</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Темніше</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Яскравість: рівень %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Виберіть тест</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Зчитати нову криву</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Не вдалося вибрати показник</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Як ви бажаєте під&apos;єднатися до інтернету?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Під&apos;єднати кабелем Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Пропустити поки що</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Виберіть спосіб експорту</translation>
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
        <translation>Скасувати</translation>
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
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Забій</translation>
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
        <translation>Закрити</translation>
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
        <translation>Закрити</translation>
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
        <translation>Результати</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID проби</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Позначка</translation>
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
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Результати тестів</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Стор. вгору</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Стор. вниз</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негативний</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Позитивний</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабопозитивний</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недійсний</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Експорт даних завершено!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Помилка експорту даних!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Виберіть дані для експорту</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Усі дані</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Вибрати дані</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Немає даних!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неправильний пароль!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Ви дійсно бажаєте очистити записи?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Записи очищено!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Не вдалося очистити записи!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Записи тестів</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Почати тест</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Увійти зараз </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>На цьому етапі рекомендовано верифікаційний тест. Перед тестом підготуйте термометр і верифікаційну смужку. Верифікаційні тести можна запустити в налаштуваннях.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неправильний пароль!</translation>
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
        <translation>Час очікування відповіді вичерпано, спробуйте ще раз!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Помилка запиту, повідомлення:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Помилка зв&apos;язку інтерфейсу</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Отримані дані не у форматі JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Помилка формату отриманих даних JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token не є рядком</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Помилка формату отриманих даних JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Помилка формату отриманих даних JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Помилка формату отриманих даних JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Помилка формату отриманих даних JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Помилка формату отриманих даних JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Помилка формату отриманих даних JSON: id не є цілим числом</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Помилка формату отриманих даних JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Помилка входу, повідомлення:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Помилка входу</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Помилка отримання даних користувача, повідомлення:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Не вдалося отримати дані користувача</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Не вдалося отримати типи тестів, повідомлення:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Не вдалося отримати типи тестів</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Помилка формату отриманих даних JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Показники об&apos;єкта не збережено</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Не вдалося отримати дані об&apos;єкта, повідомлення:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Не вдалося отримати дані об&apos;єкта</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Не вдалося отримати інформацію про оновлення, повідомлення:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Під&apos;єднайте мережевий кабель і спробуйте ще раз</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Не вдалося під&apos;єднатися до мережі!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>відповідь більша за %1 байт</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сервер відповів %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>заголовок відповіді довший за %1 байт</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>відповідь не є коректним HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>адреса не є адресою http або https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>довжину відповіді не вказано</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>відповідь закодовано (%1), і її не можна прочитати</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Рядок %1 не імпортовано (ID проби %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Ім&apos;я задовге. Вміщується щонайбільше %1 символів; китайський, грецький або кириличний символ займає місце двох.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Читання зупинено на рядку %1: клітинка %2 порожня або не містить тексту. Ні цей рядок, ні рядки нижче не прочитано.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Рядки нижче рядка %1 не прочитано: за раз читається щонайбільше %2 рядків відомостей про проби.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Номер документа задовгий. Вміщується щонайбільше %1 символів; китайський, грецький або кириличний символ займає місце двох.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Таймер сну інкубації</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Автоматично вимикати нагрів, коли тести не виконуються</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 години</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 години</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 години</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 години</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 години</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 години</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 години</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 годин</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Час початку інкубації</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Виберіть час, коли інкубатор щодня починає нагрів</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Додати час</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Налаштування інкубатора</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Час початку інкубації</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Таймер сну інкубації</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функція «Лише зчитування»</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Помістіть термометр у зону інкубації касети, як зазначено в посібнику</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Несправність модуля нагріву!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Несправність датчика температури!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Прилад нагрівається до цільової температури, зачекайте і спробуйте пізніше!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Вийміть термометр і вставте верифікаційну смужку</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Перевірка з&apos;єднання з інтернетом</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Аналізатор синхронізується з хмарою</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Отримання типів тестів із хмари</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Завантаження, зачекайте</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Ви дійсно бажаєте позначити це як позитивний контроль?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Позначити як позитивний контроль</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Позначити як контроль тварини</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Змінювати налаштування мережі має лише кваліфікований персонал</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Отримувати IP-адресу автоматично</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP приладу</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Маска підмережі</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Основний шлюз</translation>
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
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Введіть номер сторінки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Помилка введення, перевірте!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Діапазон сторінок введено неправильно!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Виберіть тип тесту</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 лінії</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 лінії</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 лінії</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 ліній</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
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
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Історія верифікацій</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Стор. вгору</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Стор. вниз</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Інтервал тестів</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показання</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Позначка</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успішно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Невдало</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Експорт даних завершено!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Помилка експорту даних!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Немає даних!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Вийміть термометр і вставте стандартну касету з 5 лініями</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Почати тест</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Вставте стандартну касету з 5 лініями</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Триває верифікаційний тест!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Помилка двигуна, перезапустіть!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Вставте тест правильно!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Результати верифікації</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Для успішної верифікації температура і показання мають бути в потрібних межах. &#x2028;&#x2028;Аналізатор має бути в діапазоні співвідношення 1,0&#xa0;±&#xa0;0,1 для кожної тестової лінії, а температура — в межах ±&#xa0;2,0 градуса.</translation>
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
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Результати верифікації</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Невдала верифікація вказує, що інкубатор або сканер не працюють відповідно до специфікацій. Зверніться до керівника.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Успішна верифікація підтверджує, що інкубатор і сканер працюють відповідно до специфікацій.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Дата і час:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Надсилання:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Показання:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Друкувати результат</translation>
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
        <translation>Факт. поз. CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Значення CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Значення T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Верифікація успішна</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Верифікація невдала</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 лінії</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 лінії</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 лінії</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 ліній</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успішно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Невдало</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Не синхронізовано</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Готово до тесту</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Інкубувати і зчитати</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Лише зчитування</translation>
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
        <translation>ID проби:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Інкубувати і зчитати</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Почати тест</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Готово до повторного зчитування</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Поправте тест-смужку і зчитайте тест повторно</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Зчитати</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Готово до підтверджувального тесту</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Готово до другого підтверджувального тесту</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Підготуйте нову інкубовану пробу</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Підготуйте нову пробу</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Нанесіть молоко на касету і вставте касету в аналізатор до упору</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Помилка двигуна, перезапустіть!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Виконується груповий тест!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Несправність модуля нагріву!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Несправність датчика температури!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Контроль температури вимкнено. Увімкнути контроль температури?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканування QR-коду</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Не вдається прочитати QR-код. Вставте касету в аналізатор до упору.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-код на касеті вже використано. Вставте нову касету.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Вибраний тип тесту не відповідає QR-коду на касеті.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Вставте тест правильно!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Підтверджувальний тест</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Другий підтверджувальний тест</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Новий тест</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Вставлену касету вже інкубовано. Виконайте лише зчитування тесту.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Інкубація %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Касету вийнято, почніть тест знову.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Тестування!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Скасувати тест?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Цільова температура: %1 ще не досягнута, зачекайте...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканування QR-коду</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Пропустити поки що</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Відскануйте QR-код, щоб продовжити</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Відскануйте QR-код нової інкубованої </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>проби, щоб продовжити</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-код уже відскановано</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Показник не відповідає!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканування QR-коду</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканувати</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Не вдається прочитати QR-код. Вставте касету в аналізатор до упору.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-код на касеті вже використано. Вставте нову касету.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Вибраний тип тесту не відповідає QR-коду на касеті.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Нанесіть молоко на касету&#x2028;і вставте касету в аналізатор до упору</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Відскануйте або введіть вручну ID оператора</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Відскануйте або введіть вручну дані тесту</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID оператора</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID проби</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Розклад верифікації</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Введіть кількість тестів між верифікаціями</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Кількість тестів</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Почати верифікацію</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Історія верифікацій</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Помилка введення, перевірте!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Кількість тестів має бути більшою за нуль!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Успішно збережено!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Верифікаційний тест рекомендовано щонайменше раз на місяць. Перед тестом підготуйте термометр і стандартну касету.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Яскравість екрана</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Менш яскраво</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Яскравіше</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Не вдалося змінити яскравість екрана.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Вибрати дані</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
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
        <translation>Виберіть партію</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Номер партії:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Не вдалося вибрати показник</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Виберіть дату</translation>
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
        <translation>Виберіть варіанти тестів</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Вибір завжди можна змінити пізніше</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Додати тип тесту</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 успішно імпортовано</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Помилка імпорту!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Помилка формату QR-коду!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 вже доступний</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Помилка імпорту %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Отримання доступних типів тестів!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Додайте новий тип тесту, відсканувавши QR-код із набору тестів.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацька</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польська</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Італійська</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Фінська</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовська</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Естонська</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Угорська</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румунська</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенська</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Данська</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албанська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватська</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербська</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарська</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонська</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведська</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Швейцарська німецька</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Виберіть мову</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Оновити мови з USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Зміна мови потребує перезапуску. Продовжити?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Файл мовного пакета не знайдено!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Помилка імпорту мовного пакета!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Мову імпортовано, перезапустіть для завершення оновлення!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Виберіть тип проби</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Спершу виконайте новий тест</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Виберіть з&apos;єднання Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканувати</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Під&apos;єднано</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Під&apos;єднання, зачекайте</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Під&apos;єднати до</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Пароль Wi-Fi для %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Недійсний пароль!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Під&apos;єднання до </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Не вдалося під&apos;єднатися до Wi-Fi, перевірте пароль</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Пароль Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Неправильний пароль!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Під&apos;єднання до </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Вибір мови</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Вибір типів тестів</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Верифікаційний тест</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Під&apos;єднання до інтернету</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Налаштування принтера</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Налаштування QR-коду</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Налаштування коментарів</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Налаштування ID проби</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Налаштування ID оператора</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Налаштування інкубатора</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Налаштування мікроперемикача</translation>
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
        <translation>Яскравість екрана</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Хмара Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Оновлення ПЗ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про прилад</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неправильний пароль!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Увімкнути друк?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Увімкнути коментарі?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Увімкнути сканування QR-кодів?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Увімкнути експорт даних до LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Увімкнути ID проби?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Увімкнути ID оператора?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Увімкнути інкубатор?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Увімкнути мікроперемикач?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функція «Лише зчитування»</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Це завжди можна змінити пізніше в налаштуваннях.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Увімк.: під час тесту доступні «Лише зчитування» та «Інкубувати і зчитати»</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Вимк.: під час тесту доступно лише «Інкубувати і зчитати»</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Увійти в хмару Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Неправильне ім&apos;я користувача або пароль, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропустити поки що</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Немає мережі</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Ви дійсно бажаєте вийти?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Ви дійсно бажаєте пропустити цей крок?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>З&apos;єднання з інтернетом забезпечує актуальність і захищеність настільного аналізатора. Це завжди можна змінити пізніше в налаштуваннях.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Так, пропустити</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Під&apos;єднатися до інтернету</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Якщо пропустити вхід, аналізатор залишиться без захисту. Ви дійсно бажаєте продовжити?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Так, пропустити</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Встановити зараз</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Очікування...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Оновлення ПЗ може видалити дані з аналізатора. Спершу створіть резервну копію даних.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Пошук оновлень ПЗ</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Оновлення ПЗ</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Відновіть з&apos;єднання з інтернетом</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Знайдено нову версію, переглянути оновлення?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>На приладі вже встановлено найновіше ПЗ, новішої версії в хмарі немає.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Слабке з&apos;єднання, час очікування вичерпано! Продовжити чи скасувати завантаження?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Завантаження не завершено. Зупинити завантаження?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Все одно
оновити</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Увімк.</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Перевірка температури</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Введіть вручну температуру, показану на зовнішньому термометрі</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Виміряна температура</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Помилка введення, перевірте!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Переконайтеся, що температура на зовнішньому термометрі стабілізувалася, перш ніж вводити показану температуру. Це може тривати 1-2 хвилини.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Очистити дані</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Межа інтегралу</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>ККД нагріву</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Зона регулюв.</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Помилка надсилання, надішліть ще раз.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Отримано</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Дата і час:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Користувач:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID проби:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Надсилання:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Позначка:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Номер партії:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Концентрація:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Позначити як позитивний контроль</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Зчитати повторно</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Не синхронізовано</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Тест негативний</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Тест позитивний</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Тест недійсний</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Тест слабопозитивний</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Другий підтверджувальний тест</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Друкувати результат</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Новий тест</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Підтверджувальний тест</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Позначити як</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Тест не проявився повністю і потребує додаткової інкубації. Результати незабаром з&apos;являться.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Тест недійсний. За подальшими вказівками зверніться до керівника.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Ви дійсно бажаєте повернутися, не завершивши підтвердження?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Ви дійсно бажаєте позначити тест як один із наведених?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Результат надруковано</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Налаштування дати і часу</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Не вдалося встановити системний час!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Оновити програму</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Оновлення з мережі</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Оновити заставку</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Оновити BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Оновити вісь X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Оновити вісь Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Оновити темп.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB-накопичувач не знайдено, вставте його і спробуйте ще раз...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Папку Update не знайдено...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Оновлення BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Встановлюється оновлення, не вимикайте прилад!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Оновлення завершено!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Оновлення BIN, зачекайте...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Нову програму не знайдено!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Помилка формату файлу BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Не вдалося скопіювати нову програму!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Оновлення програми, зачекайте...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Пакет оновлення не відповідає!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Копіювання програми, зачекайте...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Програму скопійовано</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Перезапустіть прилад, щоб завершити оновлення...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Оновлення заставки, зачекайте...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Оновлення заставки, зачекайте...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Файл заставки не знайдено!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Не вдалося оновити заставку!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Заставку оновлено!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Підготовка до перезапуску, зачекайте...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Плата не відповіла на оновлення прошивки.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB-накопичувач не знайдено, переконайтеся, що його вставлено, і спробуйте ще раз...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Папку Update не знайдено...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Пакет оновлення не відповідає!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Помилка формату файлу BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Помилка копіювання файлу BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Пакет не знайдено. Перевірте, чи є tar-пакет у папці Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Не вдалося скопіювати нову програму!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Перезапустити прилад зараз, щоб завершити оновлення?
Щоб уникнути втрати даних, експортуйте записи тестів перед перезапуском.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Оновлення ПЗ</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Оновлення з USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Оновлення з мережі</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Заводське скидання</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Оновлення ПЗ може видалити дані з аналізатора. Спершу створіть резервну копію даних.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Все одно
оновити</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Оновлення програми, зачекайте...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Немає мережі</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введіть пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неправильний пароль!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Не вдалося скинути базу даних. Налаштування скинуто, записи тестів збережено.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Рекомендовано верифікацію</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Почати верифікацію</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>На цьому етапі рекомендовано верифікаційний тест. Перед тестом підготуйте термометр і верифікаційну смужку. Верифікаційні тести також можна запланувати в налаштуваннях.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Введіть пароль з&apos;єднання Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Напишіть коментар до результату</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Дані тесту</translation>
    </message>
</context>
</TS>
