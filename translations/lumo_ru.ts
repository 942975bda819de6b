<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>MAC-адрес LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>MAC-адрес WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Изменить серийный №</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О приборе</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Введите серийный номер</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Версия ПО:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Серийный номер:</translation>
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
        <translation>Введите ID пробы</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Пробы в очереди ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Обновление кривой</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Резервное копирование платы карусели, подождите!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Резервное копирование платы управления тестом, подождите!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Резервное копирование платы каналов, подождите!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Восстановление платы управления тестом, подождите!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Восстановление платы карусели, подождите!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Восстановление платы каналов, подождите!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Ошибка связи, не удалось сохранить параметр 1 платы управления тестом!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Ошибка связи, не удалось сохранить параметр 2 платы управления тестом!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Ошибка связи, не удалось восстановить параметр 1 платы управления тестом!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Ошибка связи, не удалось восстановить параметр 2 платы управления тестом!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Плата карусели
резервная копия</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Плата управл. тестом
резервная копия</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Плата каналов
резервная копия</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Плата карусели
восстановление</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Плата управл. тестом
восстановление</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Плата каналов
восстановление</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Создать резервную копию платы управления тестом?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Сохранение параметра 1 платы управления тестом…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Восстановить параметры платы управления тестом?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Начало восстановления данных 1 платы управления тестом…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Восстановить параметры платы карусели?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Восстановить параметры платы каналов?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Создать резервную копию платы карусели?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Заменить плату каналов?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Полученные данные не в формате JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Плохое соединение с сетью, тайм-аут подключения</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Ошибка входа, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Значение для входа содержит перенос строки</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Имя пользователя, пароль или ID клиента слишком длинные</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Ошибка получения типов тестов!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Ошибка формата полученных данных JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Ошибка получения данных площадки</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Ошибка проверки пакета обновления, загрузите его снова!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Не удалось загрузить пакет обновления, повторите попытку</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Ошибка формата полученных данных JSON: id не является целым числом</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Имя пользователя или пароль слишком длинные для входа через Wi-Fi. Каждое поле вмещает не более %1 символов; буква с диакритикой или нелатинская буква считается за две, китайский иероглиф — за три.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Данные КК: введите вручную или импортируйте ID-карту КК!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Полосок:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Полоска:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Импорт ID-карты</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>КК</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Стоп КК</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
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
        <translation>Данные КК:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Опорная позиция C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Опорная позиция T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Целевое C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Порог C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Метод КК:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Порог (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Результат КК:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Значение C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Значение T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Значение T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>Выполняется КК...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Срок действия показателя КК истёк!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Данные КК импортированы!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Нет данных КК!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Вставьте полоску до упора!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Выполняется одиночный тест!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Выполняется серия тестов!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Начать КК</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Сначала выполните КК!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Полоска %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>КК пройден</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>КК не пройден, обратитесь к производителю!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Не пройден: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Полоска</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Кассета</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Диапазон: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Старая карта</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Новая карта</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Тест кассеты</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Тест полоски</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неверный ввод, проверьте!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Изменения не сохранены. Всё равно выйти?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Восстановить позиции C/T по умолчанию?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Восстановлено!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n линия:</numerusform>
            <numerusform>%n линии:</numerusform>
            <numerusform>%n линий:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Заданная</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Фактическая</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Значение T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Тестирование...</translation>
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
        <translation>Не удалось сохранить результат теста!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Нет полной резервной копии параметров платы управления тестом, восстановление отклонено!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Ошибка инициализации CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Ошибка импорта ID-карты, повторите попытку!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Ошибка сохранения параметров, повторите попытку!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Сохранение параметра 2 платы управления тестом…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Параметры сохранены, можно заменить плату!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Отправленные и полученные данные различаются, восстановление параметра 1 не удалось!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Начало восстановления данных 2 платы управления тестом…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Восстановление данных платы управления тестом завершено!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Чтение ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Нет образа прошивки для отправки на плату.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Образ прошивки больше %1 байт.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Плата перестала отвечать во время обновления.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Плата запросила страницу %1 из образа в %2 страниц.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Не удаётся прочитать страницу %1 образа прошивки.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Плате не удалось стереть флеш-память.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Плата отправила неизвестный запрос (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Плата не завершила обновление за %1 с.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Плата раз за разом запрашивала страницу %1 образа.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Делитель CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Золото</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Флуоресценция</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Част. мод.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Фаз. задержка</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Врем. разреш.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Квантовые точки</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Лазер</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Ход двигателя</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Задержка скан. кода</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Задерж. скан. полоски</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Подстройка задержки</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Окно сканирования</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Источник света 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Источник света 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Точек выборки</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Част. кода</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Задержка 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Внутр.</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Внешн.</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Плата</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Полоска</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Встроенный лазерный код</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Зеркало, 1D-код</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Зеркало, 2D-код</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Разрешение
во времени</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Квантовые
точки</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Записать параметры</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Считать параметры</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Усиление флуоресценции</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Усиление золота</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Баланс флуоресценции</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Баланс золота</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Полоска %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Усиление сигнала</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Считать параметры</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Записать параметры</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Неверный ввод, проверьте!</translation>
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
        <translation>Значение CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID оператора</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Номер партии</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Подпоказатель</translation>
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
        <translation>Недействительный</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Площадка</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID оператора</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Время&amp;Дата</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Тип теста</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Общий результат</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Вещество</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Результат</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Отношение</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Вещество</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Результат</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Отношение</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Вещество</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Результат</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Отношение</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Вещество</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Результат</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Отношение</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Вещество</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Результат</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Отношение</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Значение</translation>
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
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положительный</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабоположительный</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недействительный</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Серийный № анализатора</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Версия ПО анализатора</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал тестов</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Интенсивность линии</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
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
        <translation>Прогон</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Заданная конц.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Кривая</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Автотест</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Отправка в облако</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Отправка в LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Авто-ID пробы</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Функции пользователя</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Функции прибора</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Контроль положения карты</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Лабораторный режим</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>№ клиента</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Нагрев для инкубации</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Режим встроенного QR-кода</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID слишком длинный. Помещается не более %1 символов; китайский, греческий или кириллический символ занимает место двух.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Символы, которые запись не может сохранить: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Байты, не образующие символа: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Управляющие символы (не отображаются): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Усиление конц.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Полоска</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Неверный формат, введите снова!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Сбросить усиление всех показателей?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Сбросить усиление всех партий?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Сбросить референсные диапазоны всех показателей?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Примечание: нажмите на список, чтобы изменить усиление</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Пред.</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>След.</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Импорт конфиг.</translation>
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
        <translation>№ показ.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Партия кода</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Партия реагента</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Примечание: нажмите на список, чтобы изменить референсный диапазон</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Чтение новой кривой, подождите...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Пред.</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>След.</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Отменить</translation>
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
        <translation>№ показ.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Партия кода</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Партия реагента</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Выберите показатель!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Ошибка хранения данных. Требуется сброс к заводским настройкам, все данные будут потеряны. Продолжить?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Положительный</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Язык импортирован, перезапустите прибор для завершения обновления!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Кассета извлечена, начните тест заново.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Готово, начните тест!</translation>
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
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Серия</translation>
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
        <translation>Установка, подождите...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Кривая температуры</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Ошибка флеш-памяти</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Ошибка хранения параметров канала</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Неисправен измерительный узел, обратитесь в сервис</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Ошибка контрольной суммы данных канала, ошибка конфигурации</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Канал не соответствует производителю 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Неверное значение параметра канала</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Ошибка двигателя</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неисправность датчика температуры!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Тайм-аут команды измерения</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Ошибка прибора</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Нет ID-карты!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нет данных!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Показатель: %1  Партия: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Ошибка связи CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Неисправность модуля нагрева!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Показатель %1-%2 импортирован
 Показатель: %3  Партия: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Неудачных попыток установки подряд: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Прошивка платы %1 не установлена: %2 Файл отложен и больше не будет устанавливаться.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Размер файла %1 байт, а прошивка платы имеет размер от %2 до %3 байт.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Прошивка платы %1 не установлена: %2 Файл удалён.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Для смены языка нужен перезапуск. Продолжить?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Запомнить пароль</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Автовход</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Неверное имя пользователя или пароль!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Нет связи с механизмом, проверьте прибор!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-карта</translation>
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
        <translation>Позиция скан.</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Считать
удостоверение</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Центровка пятна</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Датчик положения</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Тест нагрузки</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Ошибка отправки CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Запись ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Ошибка ID-карты: ID-карта не обнаружена</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Ошибка ID-карты: нет данных</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Чтение/запись ID-карты в норме</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Ошибка чтения/записи ID-карты</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Перезапустить прибор сейчас для завершения обновления?
Чтобы избежать потери данных, экспортируйте записи тестов перед перезапуском.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Добавьте новый тип теста, отсканировав QR-код из набора.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Настройки сети</translation>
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
        <translation>Отключить</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>IP-адрес ПК</translation>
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
        <translation>Ошибка подключения!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Ошибка получения URL загрузки!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Не удалось получить данные об обновлении</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Линза анализатора загрязнена, обратитесь к руководителю!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Тест вставлен неправильно или линза анализатора загрязнена. Вставьте тест заново; если сообщение повторится, обратитесь к руководителю!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Настройки LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Порт LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Послед.</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Удалённый IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Удалённый порт</translation>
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
        <translation>Отправка в LIS после каждого теста</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>ПО на ПК</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Удостоверение личности</translation>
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
        <translation>Имя</translation>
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
        <translation>Лаборант</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Время печати</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Тип пробы</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Учреждение</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>№ партии</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Время отбора</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Реф. диапазон</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Содержимое печати</translation>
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
        <translation>Порт принтера не открыт: ничего не напечатано.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Принтер принял не всю распечатку.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Дата/время: </translation>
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
        <translation>Верификация: </translation>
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
        <translation>5 линий</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Тип теста: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Отчёт о тесте</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Целевое C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Порог C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Порог (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Измерено</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Время КК</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Результат КК</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Заданная</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Фактическая</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Пред.</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>След.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Значение T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Целевое T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Порог T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Значение T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Целевое T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Порог T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Нет предыдущей записи</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Не удалось прочитать предыдущую запись</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Нет следующей записи</translation>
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
        <translation>1-е подтверждение</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2-е подтверждение</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Положительный контроль</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Контроль животного</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабоположительный</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положительный</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недействительный</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-накопитель не найден!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Не удалось получить типы тестов</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Референсный диапазон</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>№ продукта (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Полоска</translation>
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
        <translation>Тип пробы</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Результат %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Примечание: разделяйте диапазоны точкой с запятой (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Неверный номер показателя!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Восстановить референсные диапазоны по умолчанию?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Ошибка восстановления</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>№ документа:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Муж.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жен.</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID пробы:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Имя:</translation>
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
        <translation>Сохранено</translation>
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
        <translation>Очистить</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Считать удостоверение</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Данные показателя</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID пробы:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>№ документа:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Муж.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Жен.</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Имя:</translation>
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
        <translation>Лаборант:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Удалить %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Показатель: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Нет данных для показателя %1, партия %2</translation>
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
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Выйти из режима</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Введите пароль администратора</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Неверный пароль, введите снова!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Заводской режим</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Примечание: прибор может только нагревать. Цель ниже температуры окружающей среды точно не поддерживается!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Текущая цель (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Цель, °C</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Компенсация</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Целевая температура вне диапазона</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Температура задана</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Время</translation>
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
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Не удалось установить системное время!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О приборе</translation>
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
        <translation>Экспорт лога</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Восстановить заводские настройки?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Ошибка копирования logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Ошибка копирования log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Копирование завершено!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Не удалось сохранить прошивку, загрузите её снова!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Новая прошивка загружена. Перезапустить прибор сейчас для завершения обновления?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Загрузка прошивки завершена. Установить обновление сейчас? После установки прибор перезапустится автоматически.</translation>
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
        <translation>Настройки WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Текущая WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Доступные WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Подключение, подождите</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Подключиться к</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Пароль для %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Подключение к </translation>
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
        <translation>Ярче</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Яркость: уровень %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Выберите тест</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Считать новую кривую</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Не удалось выбрать показатель</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Как подключиться к интернету?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Подключить кабелем Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Пропустить пока</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Выберите способ экспорта</translation>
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
        <translation>Отмена</translation>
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
        <translation>Пробел</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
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
        <translation>Закрыть</translation>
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
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Отметка</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Результаты тестов</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Пред. стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>След. стр.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Отрицательный</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Положительный</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Слабоположительный</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недействительный</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Экспорт данных завершён!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Ошибка экспорта данных!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Выбор данных для экспорта</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Все данные</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Выбор данных</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нет данных!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Очистить записи?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Записи очищены!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Не удалось очистить записи!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Записи тестов</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Войти </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Сейчас рекомендуется верификационный тест. Перед тестом подготовьте термометр и полоску для верификации. Верификационные тесты запускаются в настройках.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неверный пароль!</translation>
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
        <translation>Истекло время ожидания ответа, повторите попытку!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Ошибка запроса, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Ошибка связи интерфейса</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Полученные данные не в формате JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Ошибка формата полученных данных JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token не является строкой</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Ошибка формата полученных данных JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Ошибка формата полученных данных JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Ошибка формата полученных данных JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Ошибка формата полученных данных JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Ошибка формата полученных данных JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Ошибка формата полученных данных JSON: id не является целым числом</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Ошибка формата полученных данных JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Ошибка входа, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Ошибка получения данных пользователя, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Не удалось получить данные пользователя</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Не удалось получить типы тестов, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Не удалось получить типы тестов</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Ошибка формата полученных данных JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Показатели площадки не сохранены</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Не удалось получить данные площадки, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Не удалось получить данные площадки</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Не удалось получить данные об обновлении, сообщение об ошибке:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Подключите сетевой кабель и повторите попытку</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Ошибка подключения к сети!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>ответ больше %1 байт</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сервер ответил %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>заголовок ответа длиннее %1 байт</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>ответ не является корректным HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>адрес не является адресом http или https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>длина ответа не указана</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>ответ закодирован (%1) и не может быть прочитан</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Строка %1 не импортирована (ID пробы %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Имя слишком длинное. Помещается не более %1 символов; китайский, греческий или кириллический символ занимает место двух.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Чтение остановлено на строке %1: ячейка %2 пуста или не содержит текста. Ни эта строка, ни строки ниже не прочитаны.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Строки ниже строки %1 не прочитаны: за один раз читается не более %2 строк со сведениями о пробах.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Номер документа слишком длинный. Помещается не более %1 символов; китайский, греческий или кириллический символ занимает место двух.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Таймер отключения инкубации</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Автоматически отключать нагрев, когда тесты не выполняются</translation>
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
        <translation>5 часов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Время запуска инкубации</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Выберите время ежедневного включения нагрева инкубатора</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Добавить время</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Настройка инкубатора</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Время запуска инкубации</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Таймер отключения инкубации</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функция «Только чтение»</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Поместите термометр в зону инкубации кассеты, как указано в руководстве</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Неисправность модуля нагрева!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неисправность датчика температуры!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Прибор нагревается до целевой температуры, подождите и повторите попытку позже!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Извлеките термометр и вставьте полоску для верификации</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Проверка подключения к интернету</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Анализатор синхронизируется с облаком</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Получение типов тестов из облака</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Загрузка, подождите</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Отметить как положительный контроль?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Отметить как положительный контроль</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Отметить как контроль животного</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Изменять настройки сети должен только квалифицированный персонал</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Получать IP-адрес автоматически</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP прибора</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Основной шлюз</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Введите номер страницы</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Ошибка ввода, проверьте!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Неверный диапазон страниц!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Выберите тип теста</translation>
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
        <translation>5 линий</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>История верификаций</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Пред. стр.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>След. стр.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Интервал тестов</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Отметка</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Экспорт данных завершён!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Ошибка экспорта данных!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Нет данных!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Извлеките термометр и вставьте стандартную кассету с 5 линиями</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Вставьте стандартную кассету с 5 линиями</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Идёт верификационный тест!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Ошибка двигателя, перезапустите прибор!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Вставьте тест правильно!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Результаты верификации</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Для успешной верификации температура и результаты верификации должны быть в допустимых пределах. &#x2028;&#x2028;Отношение для каждой тестовой линии должно быть в диапазоне 1,0&#xa0;±&#xa0;0,1, а температура — в пределах ±&#xa0;2,0 градуса.</translation>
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
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Результаты верификации</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Неуспешная верификация означает, что инкубатор или сканер работает не по спецификации. Обратитесь к руководителю.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Успешная верификация подтверждает, что инкубатор и сканер работают по спецификации.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Статус отправки:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Температура:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Показание:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Печать результата</translation>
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
        <translation>Значение CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Значение T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Верификация успешна</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Верификация не пройдена</translation>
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
        <translation>5 линий</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Не синхронизировано</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Готов к началу теста</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Инкубация и чтение</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Только чтение</translation>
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
        <translation>ID пробы:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Инкубация и чтение</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Готов к повторному чтению</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Поправьте тест-полоску и повторите чтение</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Готов к подтверждающему тесту</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Готов ко второму подтверждающему тесту</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Подготовьте новую инкубированную пробу</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Подготовьте новую пробу</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Нанесите молоко на кассету и вставьте её в анализатор до упора</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Ошибка двигателя, перезапустите прибор!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Выполняется серия тестов!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Неисправность модуля нагрева!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Неисправность датчика температуры!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Терморегуляция выключена. Включить терморегуляцию?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканирование QR-кода</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Не удаётся прочитать QR-код. Вставьте кассету в анализатор до упора.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-код кассеты уже использован. Вставьте новую кассету.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Выбранный тип теста не соответствует QR-коду кассеты.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Вставьте тест правильно!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Подтверждающий тест</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Второй подтверждающий тест</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Новый тест</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Вставленная кассета уже инкубирована. Выполните только чтение теста.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Инкубация %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Кассета извлечена, начните тест заново.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Идёт тест!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Отменить тест?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Целевая температура %1 не достигнута, подождите...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканирование QR-кода</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Пропустить пока</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Отсканируйте QR-код, чтобы продолжить</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Отсканируйте QR-код только что инкубированной </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>пробы, чтобы продолжить</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-код уже отсканирован</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Показатель не совпадает!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Сканирование QR-кода</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Не удаётся прочитать QR-код. Вставьте кассету в анализатор до упора.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>QR-код кассеты уже использован. Вставьте новую кассету.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Выбранный тип теста не соответствует QR-коду кассеты.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Нанесите молоко на кассету&#x2028;и вставьте её в анализатор до упора</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Отсканируйте или введите ID оператора</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Отсканируйте или введите данные теста</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID оператора</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID пробы</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>План верификации</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Введите число тестов между верификациями</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Число тестов</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Начать верификацию</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>История верификаций</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Ошибка ввода, проверьте!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Число тестов должно быть больше нуля!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Верификационный тест рекомендуется не реже раза в месяц. Перед тестом подготовьте термометр и стандартную кассету.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Яркость экрана</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Ярче</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Не удалось изменить яркость экрана.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Выбор данных</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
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
        <translation>Выберите партию</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Номер партии:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Не удалось выбрать показатель</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>Дата:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Выберите варианты тестов</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Выбор можно изменить позже</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Добавить тип теста</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 успешно импортирован</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Ошибка импорта!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Ошибка формата QR-кода!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 уже доступен</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Ошибка импорта %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Получение доступных типов тестов!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Добавьте новый тип теста, отсканировав QR-код из набора.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Швейцарский немецкий</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Выберите язык</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Обновить языки с USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Для смены языка нужен перезапуск. Продолжить?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Файл языкового пакета не найден!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Ошибка импорта языкового пакета!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Язык импортирован, перезапустите прибор для завершения обновления!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Выберите тип пробы</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Сначала выполните новый тест</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Выберите подключение Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Подключение, подождите</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Подключиться к</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Пароль Wi-Fi для %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Недопустимый пароль!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Подключение к </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Ошибка подключения к Wi-Fi, проверьте пароль</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Пароль Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Подключение к </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Выбор языка</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Выбор типов тестов</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Верификационный тест</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Подключение к интернету</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Настройка принтера</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Настройка QR-кода</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Настройка комментариев</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Настройка ID пробы</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Настройка ID оператора</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Настройка инкубатора</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Настройка микропереключателя</translation>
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
        <translation>Дата &amp;&amp; время</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Яркость экрана</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Облако Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Обновления ПО</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О приборе</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неверный пароль!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Включить печать?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Включить комментарии?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Включить сканирование QR-кодов?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Включить экспорт данных в LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Включить ID пробы?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Включить ID оператора?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Включить инкубатор?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Включить микропереключатель?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Функция «Только чтение»</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Это можно изменить позже в настройках.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Вкл.: при тестировании доступны варианты «Только чтение» и «Инкубация и чтение»</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Выкл.: при тестировании доступен только вариант «Инкубация и чтение»</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Вход в облако Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Неверное имя пользователя или пароль, повторите попытку</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропустить пока</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Выйти из учётной записи?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Пропустить этот шаг?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Подключение к интернету обеспечивает обновление и защиту анализатора. Это можно изменить позже в настройках.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Да, пропустить пока</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Подключиться к интернету</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Без входа анализатор остаётся без защиты. Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Да, пропустить</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Ожидание...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Обновление ПО может удалить данные на анализаторе. Сначала создайте резервную копию данных.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Поиск обновления ПО</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Обновление ПО</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Восстановите подключение к интернету</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Найдена новая версия. Посмотреть обновление?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>На приборе уже установлено последнее ПО, более новой версии в облаке нет.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Плохое соединение, тайм-аут! Продолжить или отменить загрузку?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Загрузка не завершена. Остановить загрузку?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Всё равно
обновить</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Выкл.</translation>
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
        <translation>Проверка температуры</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Введите вручную температуру, показанную на внешнем термометре</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Измеренная температура</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Ошибка ввода, проверьте!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Дождитесь стабилизации температуры на внешнем термометре, прежде чем вводить показанную температуру. Это может занять 1-2 минуты.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Приём</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Отправка</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Предел интеграла</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>КПД нагрева</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Зона регулир.</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Ошибка отправки, отправьте снова.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Принято</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Дата и время:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID пробы:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Статус отправки:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Отметка:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Номер партии:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Концентрация:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Отметить как положительный контроль</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Повторное чтение</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Не синхронизировано</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Тест отрицательный</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Тест положительный</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Тест недействителен</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Тест слабоположительный</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Второй подтверждающий тест</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Печать результата</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Новый тест</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Подтверждающий тест</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Отметить как</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Тест ещё не проявился полностью и требует дополнительной инкубации. Результаты скоро появятся.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Тест недействителен. За указаниями обратитесь к руководителю.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Вернуться, не завершив подтверждение?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Отметить тест как один из следующих вариантов?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Результат напечатан</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Настройка даты и времени</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Не удалось установить системное время!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Обновить программу</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Обновление по сети</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Обновить заставку</translation>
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
        <translation>Обнов. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Обновить ось X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Обновить ось Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Обновить темп.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB-накопитель не найден, вставьте его и повторите попытку...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Папка Update не найдена...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Обновление BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Устанавливается обновление, не выключайте прибор!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Обновление завершено!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Обновление BIN, подождите...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Новая программа не найдена!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Ошибка формата файла BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Ошибка копирования новой программы!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Обновление программы, подождите...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Пакет обновления не подходит!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Копирование программы, подождите...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Программа скопирована</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Перезапустите прибор для завершения обновления...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Обновление заставки, подождите...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Обновление заставки, подождите...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Файл заставки не найден!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Ошибка обновления заставки!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Заставка обновлена!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Подготовка к перезапуску, подождите...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Плата не ответила на обновление прошивки.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB-накопитель не найден, убедитесь, что он вставлен, и повторите попытку...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Папка Update не найдена...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Пакет обновления не подходит!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Ошибка формата файла BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Ошибка копирования файла BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Пакет не найден. Проверьте, что tar-пакет находится в папке Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Ошибка копирования новой программы!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Перезапустить прибор сейчас для завершения обновления?
Чтобы избежать потери данных, экспортируйте записи тестов перед перезапуском.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления ПО</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Обновление с USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Обновление по сети</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Заводской сброс</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Обновление ПО может удалить данные на анализаторе. Сначала создайте резервную копию данных.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Всё равно
обновить</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Обновление программы, подождите...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Неверный пароль!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Не удалось сбросить базу данных. Настройки сброшены, записи тестов сохранены.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Рекомендуется верификация</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Начать верификацию</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Сейчас рекомендуется верификационный тест. Перед тестом подготовьте термометр и полоску для верификации. Верификационные тесты можно также запланировать в настройках.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Введите пароль подключения Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Напишите комментарий к результату</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Данные теста</translation>
    </message>
</context>
</TS>
