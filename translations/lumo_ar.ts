<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>إصدار البرنامج:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>MAC لشبكة LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>MAC لشبكة WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>تعديل الرقم التسلسلي</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>أدخل الرقم التسلسلي</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>إصدار البرنامج:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>أدخل معرف العينة</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>عينات في الانتظار ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>تحديث المنحنى</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>الشبكة</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>جارٍ النسخ الاحتياطي للوحة القرص الدوار، يرجى الانتظار!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>جارٍ النسخ الاحتياطي للوحة التحكم في الاختبار، يرجى الانتظار!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>جارٍ النسخ الاحتياطي للوحة القنوات، يرجى الانتظار!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>جارٍ استعادة لوحة التحكم في الاختبار، يرجى الانتظار!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>جارٍ استعادة لوحة القرص الدوار، يرجى الانتظار!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>جارٍ استعادة لوحة القنوات، يرجى الانتظار!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>خطأ في الاتصال، فشل النسخ الاحتياطي للمعامل 1 للوحة التحكم في الاختبار!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>خطأ في الاتصال، فشل النسخ الاحتياطي للمعامل 2 للوحة التحكم في الاختبار!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>خطأ في الاتصال، فشلت استعادة المعامل 1 للوحة التحكم في الاختبار!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>خطأ في الاتصال، فشلت استعادة المعامل 2 للوحة التحكم في الاختبار!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>لوحة القرص الدوار
نسخ احتياطي للبيانات</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>لوحة التحكم في الاختبار
نسخ احتياطي للبيانات</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>لوحة القنوات
نسخ احتياطي للبيانات</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>لوحة القرص الدوار
استعادة البيانات</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>لوحة التحكم في الاختبار
استعادة البيانات</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>لوحة القنوات
استعادة البيانات</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>نسخ لوحة التحكم في الاختبار احتياطيًا؟</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>جارٍ النسخ الاحتياطي للمعامل 1 للوحة التحكم في الاختبار…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>استعادة معاملات لوحة التحكم في الاختبار؟</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>بدء استعادة البيانات 1 للوحة التحكم في الاختبار…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>استعادة معاملات لوحة القرص الدوار؟</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>استعادة معاملات لوحة القنوات؟</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>نسخ لوحة القرص الدوار احتياطيًا؟</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>استبدال لوحة القنوات؟</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>البيانات المستلمة ليست بتنسيق JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>اتصال الشبكة ضعيف، انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>خطأ في تسجيل الدخول، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>خطأ في تسجيل الدخول</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>إحدى قيم تسجيل الدخول تحتوي على فاصل أسطر</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>اسم المستخدم أو كلمة المرور أو معرف العميل طويل جدًا</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>خطأ في جلب أنواع الاختبار!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>خطأ في جلب معلومات الموقع</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>فشل التحقق من حزمة التحديث، يرجى تنزيلها مرة أخرى!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>فشل تنزيل حزمة التحديث، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: id ليس عددًا صحيحًا</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>اسم المستخدم أو كلمة المرور طويلة جدًا لتسجيل الدخول عبر Wi-Fi. يتسع كل منهما لـ %1 حرفًا على الأكثر؛ ويُحسب الحرف الذي يحمل علامة أو غير اللاتيني بحرفين، والحرف الصيني بثلاثة.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>معلومات مراقبة الجودة: أدخلها يدويًا أو استورد بطاقة ID لمراقبة الجودة!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>عدد الشرائط:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>الشريط:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>استيراد بطاقة ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>مراقبة الجودة</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>إيقاف مراقبة الجودة</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>حسب T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>حسب T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>معلومات مراقبة الجودة:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>موضع C المرجعي</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>موضع T المرجعي</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>هدف C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>عتبة C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>طريقة مراقبة الجودة:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>العتبة (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>نتيجة مراقبة الجودة:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>قيمة C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>قيمة T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>قيمة T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>مراقبة الجودة جارية...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>انتهت صلاحية مادة مراقبة الجودة!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>تم استيراد معلومات مراقبة الجودة!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>لا توجد معلومات لمراقبة الجودة!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>يرجى إدخال الشريط حتى النهاية!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>يجري اختبار فردي!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>يجري اختبار متعدد!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>بدء مراقبة الجودة</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>يرجى إجراء مراقبة الجودة أولًا!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>الشريط %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>نجحت مراقبة الجودة</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>فشلت مراقبة الجودة، يرجى الاتصال بالشركة المصنعة!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>فشل: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>شريط مكشوف</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>كاسيت</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>النطاق: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>بطاقة قديمة</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>بطاقة جديدة</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>اختبار الكاسيت</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>اختبار الشريط</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>إدخال غير صالح، يرجى التحقق!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>تم الحفظ!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>لم يتم حفظ التغييرات. هل تريد الخروج على أي حال؟</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>استعادة مواضع C/T الافتراضية؟</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>تمت الاستعادة!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n خط</numerusform>
            <numerusform>%n خط</numerusform>
            <numerusform>%n خطان</numerusform>
            <numerusform>%n خطوط</numerusform>
            <numerusform>%n خطًا</numerusform>
            <numerusform>%n خط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n خط:</numerusform>
            <numerusform>%n خط:</numerusform>
            <numerusform>%n خطان:</numerusform>
            <numerusform>%n خطوط:</numerusform>
            <numerusform>%n خطًا:</numerusform>
            <numerusform>%n خط:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>المحدد مسبقًا</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>الفعلي</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>قيمة T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>جارٍ الاختبار...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>فشل حفظ نتيجة الاختبار!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>لا توجد نسخة احتياطية كاملة لمعاملات لوحة التحكم في الاختبار، تم رفض الاستعادة!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>فشلت تهيئة CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>فشل استيراد بطاقة ID، يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>فشل النسخ الاحتياطي للمعاملات، يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>جارٍ النسخ الاحتياطي للمعامل 2 للوحة التحكم في الاختبار…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>تم النسخ الاحتياطي للمعاملات، يرجى متابعة استبدال اللوحة!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>البيانات المرسلة والمستلمة مختلفة، فشلت استعادة المعامل 1!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>بدء استعادة البيانات 2 للوحة التحكم في الاختبار…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>اكتملت استعادة بيانات لوحة التحكم في الاختبار!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>قراءة ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>لا توجد صورة برنامج ثابت لإرسالها إلى اللوحة.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>صورة البرنامج الثابت أكبر من %1 بايت.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>توقفت اللوحة عن الاستجابة أثناء التحديث.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>طلبت اللوحة الصفحة %1 من صورة من %2 صفحة.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>تعذرت قراءة الصفحة %1 من صورة البرنامج الثابت.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>تعذر على اللوحة مسح ذاكرة الفلاش.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>أرسلت اللوحة طلبًا غير معروف (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>لم تُنهِ اللوحة التحديث في المهلة المحددة (%1 ثانية).</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>ظلت اللوحة تطلب الصفحة %1 من الصورة.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>التجانس</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>مقسوم CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>ذهب</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>تألق</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>تردد التعديل</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>تأخر الطور</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>تحليل زمني</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>نقاط كمية</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>ليزر</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>شوط المحرك</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>تأخير مسح الرمز</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>تأخير مسح الشريط</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>ضبط دقيق للتأخير</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>نافذة المسح</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>مصدر الضوء 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>مصدر الضوء 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>نقاط العينة</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>الشركة المصنعة</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>تردد الرمز</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>تأخير 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>داخلي</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>خارجي</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>الشريط</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>رمز ليزر داخلي</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>رمز 1D بالمرآة</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>رمز 2D بالمرآة</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>تألق بتحليل زمني</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>تألق بنقاط كمية</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>كتابة المعاملات</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>قراءة المعاملات</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>كسب التألق</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>كسب الذهب</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>تجانس التألق</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>تجانس الذهب</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>الشريط %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>كسب الإشارة</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>قراءة المعاملات</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>كتابة المعاملات</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>إدخال غير صالح، يرجى التحقق!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>موضع CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>موضع CT الفعلي</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>قيمة CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>معرف العينة</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>المادة المختبرة</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>معرف المشغل</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>رقم التشغيلة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>مادة فرعية</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>جارٍ تصدير البيانات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>معرف المشغل</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>معرف العينة</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>الوقت&amp;التاريخ</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>نوع الاختبار</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>النتيجة الإجمالية</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_المادة</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_النتيجة</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_النسبة</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_المادة</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_النتيجة</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_النسبة</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_المادة</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_النتيجة</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_النسبة</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_المادة</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_النتيجة</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_النسبة</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_المادة</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_النتيجة</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_النسبة</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_القيمة</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_الموضع_الفعلي</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_الموضع_الفعلي</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_الموضع_الفعلي</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_الموضع_الفعلي</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_الموضع_الفعلي</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_الموضع_الفعلي</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>سلبي</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>إيجابي</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>إيجابي ضعيف</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>الرقم التسلسلي لجهاز القراءة</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>إصدار برنامج جهاز القراءة</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>الفاصل بين الاختبارات</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>شدة الخط</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>التشغيل التجريبي</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>التركيز المحدد</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>المنحنى</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>تصدير البيانات</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>اختبار تلقائي</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>رفع إلى السحابة</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>رفع إلى LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>معرف عينة تلقائي</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>وظائف المستخدم</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>وظائف الجهاز</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>التحقق من موضع البطاقة</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>وضع المختبر</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>رقم العميل</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>فشل الحفظ</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>تسخين الحضانة</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>وضع رمز QR الداخلي</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>المعرف طويل جدًا. يتسع لـ %1 حرفًا على الأكثر، ويشغل الحرف الصيني أو اليوناني أو السيريلي مكان حرفين.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>أحرف لا يمكن للسجل حفظها: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>بايتات لا تشكّل حرفًا: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>أحرف تحكم (لا تظهر): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>كسب التركيز</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>الشريط</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>تنسيق غير صالح، يرجى الإدخال مرة أخرى!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>تم الحفظ</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>إعادة كسب جميع المواد المختبرة إلى الافتراضي؟</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>إعادة كسب جميع التشغيلات إلى الافتراضي؟</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>إعادة النطاقات المرجعية لجميع المواد المختبرة إلى الافتراضي؟</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>ملاحظة: المس القائمة لتعديل الكسب</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>استيراد الإعدادات</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>رقم المادة</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>تشغيلة الرمز</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>اسم المادة</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>تشغيلة الكاشف</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>ملاحظة: المس القائمة لتعديل النطاق المرجعي</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>جارٍ قراءة منحنى جديد، يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>رقم المادة</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>تشغيلة الرمز</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>اسم المادة</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>تشغيلة الكاشف</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>يرجى اختيار مادة مختبرة!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>خطأ في تخزين البيانات. يلزم إعادة ضبط المصنع وستُفقد جميع البيانات. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>سلبي</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>إيجابي</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>تم استيراد اللغة، يرجى إعادة التشغيل لإكمال التحديث!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>تمت إزالة الكاسيت، يرجى بدء الاختبار من جديد.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>جاهز، ابدأ الاختبار!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>المحفوظات</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>اختبار فردي</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>المواد</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>اختبار متعدد</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>جارٍ التثبيت، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>منحنى درجة الحرارة</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>خطأ في ذاكرة الفلاش</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>خطأ في تخزين معاملات القناة</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>تعطل أحد أجزاء القياس، يرجى الاتصال بالصيانة</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>فشل المجموع الاختباري لبيانات القناة، خطأ في التهيئة</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>القناة لا تطابق الشركة المصنعة 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>خطأ في قيمة معامل القناة</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>خطأ في المحرك</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>خلل في مستشعر درجة الحرارة!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>انتهت مهلة أمر أخذ العينات</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>خطأ في الجهاز</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>لا توجد بطاقة ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>لا توجد بيانات!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>فشل الاستيراد!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>المادة: %1  التشغيلة: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>خطأ في اتصال CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>خلل في وحدة التسخين!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>تم استيراد المادة %1-%2
 المادة: %3  التشغيلة: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>عدد مرات التشغيل المتتالية التي فشل فيها التثبيت: %1.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>لم يتم تثبيت البرنامج الثابت للوحة %1: %2 تم نقله جانبًا ولن يُثبَّت مرة أخرى.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>حجمه %1 بايت، وحجم البرنامج الثابت للوحة من %2 إلى %3 بايت.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>لم يتم تثبيت البرنامج الثابت للوحة %1: %2 تم حذفه.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>يتطلب تغيير اللغة إعادة التشغيل. هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>تذكر كلمة المرور</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>دخول تلقائي</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>فشل الاتصال بالآلية، يرجى فحص الجهاز!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>بطاقة ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>الطابعة</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>الحرارة</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>موضع المسح</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>اللمس</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>قراءة بطاقة
الهوية</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>توسيط البقعة</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>مفتاح الموضع</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>اختبار الحمل</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> فشل إرسال CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>كتابة ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>خطأ بطاقة ID: لم يتم اكتشاف بطاقة ID</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>خطأ بطاقة ID: لا توجد بيانات</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>قراءة/كتابة بطاقة ID سليمة</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>خطأ في قراءة/كتابة بطاقة ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>هل تريد إعادة تشغيل الجهاز الآن لإكمال التحديث؟
لتجنب فقدان البيانات، يرجى تصدير سجلات الاختبار قبل إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>يرجى إضافة نوع اختبار جديد بمسح رمز QR الموجود داخل مجموعة الاختبار.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>عنوان IP للحاسوب</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>منفذ الحاسوب</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>فشل الاتصال!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>لا توجد شبكة</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>خطأ في جلب رابط التنزيل!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>فشل جلب معلومات التحديث</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>عدسة جهاز القراءة متسخة، يرجى الاتصال بالمسؤول!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>الاختبار غير مُدخل بشكل صحيح أو أن عدسة جهاز القراءة متسخة. أعد إدخال الاختبار؛ وإذا ظهرت هذه الرسالة مجددًا، يرجى الاتصال بالمسؤول!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>إعدادات LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>منفذ LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>تسلسلي</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>IP البعيد</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>المنفذ البعيد</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>بروتوكول LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>البروتوكول 1 (قناة واحدة)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>البروتوكول 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>الرفع إلى LIS بعد كل اختبار</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>برنامج الحاسوب</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>بطاقة الهوية</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>الفاحص</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>وقت الطباعة</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>الوحدة</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>نوع العينة</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>المؤسسة</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>رقم الهوية</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>رقم التشغيلة</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>وقت أخذ العينة</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>النطاق المرجعي</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>محتوى المطبوع</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>منفذ الطابعة غير مفتوح: لم تتم طباعة أي شيء.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>لم تستقبل الطابعة المطبوع كاملًا.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>التاريخ/الوقت: </translation>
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
        <translation>التحقق: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>درجة الحرارة: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>خطان</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 خطوط</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 خطوط</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 خطوط</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>نوع الاختبار: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>تقرير الاختبار</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>هدف C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>عتبة C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>العتبة (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>المقيس</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>وقت مراقبة الجودة</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>نتيجة مراقبة الجودة</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>المحدد مسبقًا</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>الفعلي</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>قيمة T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>هدف T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>عتبة T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>قيمة T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>هدف T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>عتبة T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>لا يوجد سجل سابق</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>تعذرت قراءة السجل السابق</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>لا يوجد سجل تالٍ</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1st confirmation</source>
        <translation>التأكيد الأول</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>التأكيد الثاني</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>أصلي</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>عينة ضبط إيجابية</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>ضبط حيواني</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>سلبي</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>إيجابي ضعيف</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>إيجابي</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>لم يتم العثور على ذاكرة USB!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>فشل جلب أنواع الاختبار</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>النطاق المرجعي</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>رقم المنتج (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>الشريط</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>البطاقة 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>البطاقة 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>البطاقة 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>البطاقة 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>البطاقة 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>نوع العينة</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>النتيجة %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>ملاحظة: افصل بين النطاقات بفاصلة منقوطة (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>رقم المادة المختبرة خاطئ!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>استعادة النطاقات المرجعية الافتراضية؟</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>فشلت الاستعادة</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>رقم الهوية:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>معرف العينة:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>الجنس:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>العمر:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>تم الحفظ</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>س</translation>
    </message>
    <message>
        <source>月</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>天</source>
        <translation>ي</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>قراءة بطاقة الهوية</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>معلومات المادة المختبرة</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>معرف العينة:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>رقم الهوية:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>女</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>الجنس:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>العمر:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>الفاحص:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>حذف %1؟</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> المادة: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>لا توجد بيانات للمادة %1، التشغيلة %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>الوظائف</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>خروج من الوضع</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>أدخل كلمة مرور المسؤول</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>كلمة المرور غير صحيحة، يرجى إدخالها مرة أخرى!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>وضع المصنع</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>وقت النظام</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>الشبكة</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>ملاحظة: الجهاز يسخّن فقط. لا يمكن الحفاظ بدقة على درجة مستهدفة أقل من درجة حرارة المحيط!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>الهدف الحالي (‎°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>الحرارة المستهدفة</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>التعويض</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>درجة الحرارة المستهدفة خارج النطاق</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>تم ضبط درجة الحرارة</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>س</translation>
    </message>
    <message>
        <source>M</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>D</source>
        <translation>ي</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>فشل ضبط وقت النظام!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>مواضع C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>تصدير السجل</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>استعادة إعدادات المصنع؟</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>فشل نسخ logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>فشل نسخ log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>اكتمل النسخ!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>فشل تخزين البرنامج الثابت، يرجى تنزيله مرة أخرى!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>تم تنزيل البرنامج الثابت الجديد. هل تريد إعادة تشغيل الجهاز الآن لإكمال التحديث؟</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>اكتمل تنزيل البرنامج الثابت. هل تريد تثبيت التحديث الآن؟ سيُعاد تشغيل الجهاز تلقائيًا بعد اكتمال التثبيت.</translation>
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
        <translation>إعدادات WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>شبكة WLAN الحالية</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>شبكات WLAN المتاحة</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>جارٍ الاتصال، يرجى الانتظار</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>الاتصال بـ</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>كلمة مرور %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>جارٍ الاتصال بـ </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>أفتح</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>أغمق</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>السطوع: المستوى %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>اختر الاختبار</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>قراءة منحنى جديد</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>تعذر اختيار المادة المختبرة</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>كيف تريد الاتصال بالإنترنت؟</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>الاتصال بكابل Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>التخطي الآن</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>اختر طريقة التصدير المفضلة</translation>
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
        <translation>إلغاء</translation>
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
        <translation>مسافة</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>حذف للخلف</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>إدخال</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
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
        <translation>إغلاق</translation>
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
        <translation>موافق</translation>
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
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>الاختبار</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>معرف العينة</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>تمت المزامنة:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>نتائج الاختبار</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>سلبي</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>إيجابي</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>إيجابي ضعيف</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>اكتمل تصدير البيانات!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>خطأ في تصدير البيانات!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>اختر البيانات للتصدير</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>كل البيانات</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>اختيار البيانات</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>لا توجد بيانات!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>هل أنت متأكد أنك تريد مسح السجلات؟</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>تم مسح السجلات!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>فشل مسح السجلات!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>سجلات الاختبار</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>إجراء اختبار</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>تسجيل الدخول الآن </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>يوصى بإجراء اختبار تحقق في هذه المرحلة. تأكد من توفر مقياس حرارة وشريط تحقق قبل الاختبار. يمكنك بدء اختبارات التحقق من الإعدادات.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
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
        <translation>انتهت مهلة الاستجابة، يرجى المحاولة مرة أخرى!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>فشل الطلب، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>خطأ في اتصال الواجهة</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>البيانات المستلمة ليست بتنسيق JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token ليس سلسلة نصية</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: id ليس عددًا صحيحًا</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>خطأ في تسجيل الدخول، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>خطأ في تسجيل الدخول</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>خطأ في جلب معلومات المستخدم، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>فشل جلب معلومات المستخدم</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>فشل جلب أنواع الاختبار، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>فشل جلب أنواع الاختبار</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>خطأ في تنسيق بيانات JSON المستلمة: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>لم يتم حفظ مواد الموقع</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>فشل جلب معلومات الموقع، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>فشل جلب معلومات الموقع</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>فشل جلب معلومات التحديث، رسالة الخطأ:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>يرجى توصيل كابل الشبكة والمحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>فشل الاتصال بالشبكة!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>الرد أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>أجاب الخادم %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>رأس الرد أطول من %1 بايت</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>الرد ليس HTTP صالحًا</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>العنوان ليس عنوان http أو https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>طول الرد غير مذكور</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>الرد مُرمَّز (%1) ولا يمكن قراءته</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>لم يُستورد الصف %1 (معرف العينة %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>الاسم طويل جدًا. يتسع لـ %1 حرفًا على الأكثر، ويشغل الحرف الصيني أو اليوناني أو السيريلي مكان حرفين.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>توقفت القراءة عند الصف %1: الخلية %2 فارغة أو لا تحتوي على نص. لم يُقرأ هذا الصف ولا الصفوف التي تحته.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>لم تُقرأ الصفوف التي تحت الصف %1: يُقرأ %2 صفًا من معلومات العينات على الأكثر في كل مرة.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>رقم الهوية طويل جدًا. يتسع لـ %1 حرفًا على الأكثر، ويشغل الحرف الصيني أو اليوناني أو السيريلي مكان حرفين.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>ضبط مؤقت سكون الحضانة</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>إيقاف التسخين تلقائيًا عند عدم إجراء اختبارات</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>ساعة ونصف</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>ساعتان</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>ساعتان ونصف</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 ساعات</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3 ساعات ونصف</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 ساعات</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4 ساعات ونصف</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 ساعات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>ضبط وقت بدء الحضانة</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>اختر وقتًا تبدأ فيه الحاضنة التسخين يوميًا</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>إضافة وقت</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>إعداد الحاضنة</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>ضبط وقت بدء الحضانة</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>ضبط مؤقت سكون الحضانة</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>إعداد وظيفة &quot;القراءة فقط&quot;</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>ضع مقياس الحرارة في منطقة حضانة الكاسيت كما هو موضح في الدليل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>خلل في وحدة التسخين!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>خلل في مستشعر درجة الحرارة!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>الجهاز يسخن حتى درجة الحرارة المستهدفة، يرجى الانتظار والمحاولة لاحقًا!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>يرجى إزالة مقياس الحرارة وإدخال شريط التحقق</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>جارٍ التحقق من اتصالك بالإنترنت</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>جهاز القراءة يُجري المزامنة مع السحابة</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>جارٍ جلب أنواع الاختبار من السحابة</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>جارٍ التنزيل، يرجى الانتظار</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>هل أنت متأكد أنك تريد وضع علامة عينة ضبط إيجابية على هذا؟</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>وضع علامة عينة ضبط إيجابية</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>وضع علامة ضبط حيواني</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>يجب ألا يغير إعدادات الشبكة إلا موظفون مؤهلون</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>الحصول على عنوان IP تلقائيًا</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP الجهاز</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>قناع الشبكة الفرعية</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>البوابة الافتراضية</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>عنوان الخادم</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>منفذ الخادم</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>يرجى إدخال رقم الصفحة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>يوجد خطأ في الإدخال، يرجى التحقق!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>نطاق الصفحات غير صحيح!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>اختر نوع الاختبار</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>خطان</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 خطوط</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 خطوط</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 خطوط</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>تمت المزامنة:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>سجل التحقق</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>الفاصل بين الاختبارات</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة الحرارة</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>تعليق توضيحي</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>اكتمل تصدير البيانات!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>خطأ في تصدير البيانات!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>لا توجد بيانات!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>يرجى إزالة مقياس الحرارة وإدخال الكاسيت القياسي ذي 5 خطوط</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>يرجى إدخال الكاسيت القياسي ذي 5 خطوط</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>اختبار التحقق قيد التنفيذ!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>خطأ في المحرك، يرجى إعادة التشغيل!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>يرجى إدخال الاختبار بشكل صحيح!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>نتائج اختبار التحقق</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>لنجاح اختبار التحقق، يجب أن تكون درجة الحرارة والتحقق ضمن الحدود المطلوبة. &#x2028;&#x2028;يجب أن تكون نسبة كل خط اختبار ضمن النطاق المطلوب 1.0&#xa0;±&#xa0;0.1، وأن تكون درجة الحرارة ضمن ±&#xa0;2.0 درجة.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>إضافة تعليق</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>نتائج اختبار التحقق</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>يشير فشل التحقق إلى أن الحاضنة أو الماسح الضوئي لا يعمل وفق المواصفات. يرجى الاتصال بالمشرف.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>يؤكد نجاح التحقق أن الحاضنة والماسح الضوئي يعملان وفق المواصفات.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>التاريخ والوقت:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>حالة الرفع:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>درجة الحرارة:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>القراءة:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>طباعة النتيجة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>موضع CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>موضع CT الفعلي</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>قيمة CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>قيمة T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>نجح التحقق</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>فشل التحقق</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>خطان</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 خطوط</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 خطوط</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 خطوط</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>ناجح</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>تمت المزامنة</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>غير متزامن</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>جاهز لبدء الاختبار</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>حضانة وقراءة</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>قراءة فقط</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>الاختبار:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>المشغل:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>معرف العينة:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>حضانة وقراءة</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>جاهز لإعادة قراءة الاختبار</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>اضبط شريط الاختبار وأعد قراءة الاختبار</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>جاهز لبدء الاختبار التأكيدي</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>جاهز لبدء الاختبار التأكيدي الثاني</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>حضّر عينة اختبار جديدة محضونة</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>حضّر عينة اختبار جديدة</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>ضع الحليب على الكاسيت وأدخل الكاسيت بالكامل في جهاز القراءة</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>خطأ في المحرك، يرجى إعادة التشغيل!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>يجري اختبار متعدد!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>خلل في وحدة التسخين!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>خلل في مستشعر درجة الحرارة!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>التحكم في درجة الحرارة غير مفعّل، هل تريد تفعيله؟</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>جارٍ مسح رمز QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>تعذرت قراءة رمز QR. تأكد من إدخال الكاسيت بالكامل في جهاز القراءة.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>رمز QR على الكاسيت مستخدم من قبل. أدخل كاسيت جديدًا.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>نوع الاختبار المحدد لا يطابق رمز QR على الكاسيت.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>يرجى إدخال الاختبار بشكل صحيح!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>إجراء اختبار تأكيدي</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>إجراء اختبار تأكيدي ثانٍ</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>إجراء اختبار جديد</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>تمت حضانة الكاسيت المُدخل مسبقًا. يرجى قراءة الاختبار فقط.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>جارٍ الحضانة %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>تمت إزالة الكاسيت، يرجى بدء الاختبار من جديد.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>جارٍ الاختبار!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>إلغاء الاختبار؟</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>درجة الحرارة المستهدفة: %1، لم يتم بلوغها بعد، يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>جارٍ مسح رمز QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>التخطي الآن</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>يرجى مسح رمز QR للمتابعة</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>امسح رمز QR للعينة المحضونة حديثًا </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>للمتابعة</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>تم مسح رمز QR مسبقًا</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>المادة المختبرة غير مطابقة!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>جارٍ مسح رمز QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>تعذرت قراءة رمز QR. تأكد من إدخال الكاسيت بالكامل في جهاز القراءة.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>رمز QR على الكاسيت مستخدم من قبل. أدخل كاسيت جديدًا.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>نوع الاختبار المحدد لا يطابق رمز QR على الكاسيت.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>ضع الحليب على الكاسيت&#x2028;وأدخل الكاسيت بالكامل في جهاز القراءة</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>امسح معرف المشغل أو أدخله يدويًا</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>امسح معلومات الاختبار أو أدخلها يدويًا</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>معرف المشغل</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>معرف العينة</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>جدولة اختبار التحقق</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>أدخل عدد الاختبارات التي تريد إجراءها بين كل تحقق وآخر</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>عدد الاختبارات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>بدء التحقق الآن</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>سجل التحقق</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>يوجد خطأ في الإدخال، يرجى التحقق!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>لا يمكن أن يكون عدد الاختبارات صفرًا أو أقل!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>تم الحفظ بنجاح!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>يوصى بإجراء اختبار تحقق مرة واحدة شهريًا على الأقل. تأكد من توفر مقياس حرارة وكاسيت قياسي قبل إجراء الاختبار.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>سطوع الشاشة</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>أقل سطوعًا</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>أكثر سطوعًا</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>تعذر تغيير سطوع الشاشة.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>اختيار البيانات</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>الاختبار</translation>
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
        <translation>اختر التشغيلة</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>رقم التشغيلة:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>تعذر اختيار المادة المختبرة</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>يرجى اختيار تاريخ</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>التاريخ:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>اختر أنواع اختباراتك</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>يمكنك دائمًا تعديل اختيارك لاحقًا</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>إضافة نوع اختبار جديد</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>تم استيراد %1 بنجاح</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>فشل الاستيراد!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>خطأ في تنسيق رمز QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 متاح بالفعل</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>خطأ في استيراد %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>جارٍ جلب أنواع الاختبار المتاحة!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>يرجى إضافة نوع اختبار جديد بمسح رمز QR الموجود داخل مجموعة الاختبار.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>الإنجليزية</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>البرتغالية</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>الروسية</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>الإسبانية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>السلوفاكية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>البولندية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>الفنلندية</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>الليتوانية</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>الإستونية</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>المجرية</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>الرومانية</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>السلوفينية</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>الدنماركية</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>الألبانية</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>الأوكرانية</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>الكرواتية</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>الصربية</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>البلغارية</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>المقدونية</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>السويدية</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>الألمانية السويسرية</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>اختر اللغة المفضلة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>تحديث اللغات من USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>يتطلب تغيير اللغة إعادة التشغيل. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>لم يتم العثور على ملف حزمة اللغة!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>خطأ في استيراد حزمة اللغة!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>تم استيراد اللغة، يرجى إعادة التشغيل لإكمال التحديث!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>اختر نوع العينة</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>يرجى إكمال اختبار جديد أولًا</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>اختر اتصال Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>جارٍ الاتصال، يرجى الانتظار</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>الاتصال بـ</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>كلمة مرور Wi-Fi لـ %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>كلمة المرور غير صالحة!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>جارٍ الاتصال بـ </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>فشل الاتصال بـ Wi-Fi، يرجى التحقق من كلمة المرور</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>كلمة مرور Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>جارٍ الاتصال بـ </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>اختيار اللغة</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>اختيار أنواع الاختبار</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>اختبار التحقق</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>الاتصال بالإنترنت</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>إعداد الطابعة</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>إعداد رمز QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>إعداد التعليقات</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>إعداد معرف العينة</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>إعداد معرف المشغل</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>إعداد الحاضنة</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>إعداد المفتاح الدقيق</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>التاريخ &amp;&amp; الوقت</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>سطوع الشاشة</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>سحابة Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>تحديثات البرنامج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>هل تريد تفعيل الطباعة؟</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>هل تريد تفعيل التعليقات؟</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>هل تريد تفعيل مسح رمز QR؟</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>هل تريد تفعيل تصدير البيانات إلى LIMS؟</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>هل تريد تفعيل معرف العينة؟</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>هل تريد تفعيل معرف المشغل؟</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>هل تريد تفعيل الحاضنة؟</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>هل تريد تفعيل المفتاح الدقيق؟</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>إعداد وظيفة &quot;القراءة فقط&quot;</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>يمكنك دائمًا تغيير ذلك لاحقًا من الإعدادات.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>تشغيل: سترى خياري &quot;قراءة فقط&quot; و&quot;حضانة وقراءة&quot; أثناء الاختبار</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>إيقاف: سترى خيار &quot;حضانة وقراءة&quot; فقط أثناء الاختبار</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>تسجيل الدخول إلى سحابة Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>التخطي الآن</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>لا توجد شبكة</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>هل أنت متأكد أنك تريد تسجيل الخروج؟</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>هل أنت متأكد أنك تريد تخطي هذه الخطوة؟</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>الاتصال بالإنترنت يضمن تحديث جهاز القراءة وأمانه. يمكنك دائمًا تغيير ذلك لاحقًا من الإعدادات.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>نعم، التخطي الآن</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>الاتصال بالإنترنت</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>إذا تخطيت تسجيل الدخول، يبقى جهاز القراءة دون حماية. هل أنت متأكد أنك تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>نعم، تخطٍّ</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>التثبيت الآن</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>جارٍ الانتظار...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>قد يحذف تحديث البرنامج البيانات الموجودة على جهاز القراءة. يرجى نسخ بياناتك احتياطيًا أولًا.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>جارٍ البحث عن تحديث جديد للبرنامج</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>يرجى إعادة الاتصال بالإنترنت</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>تم العثور على إصدار جديد، هل تريد عرض التحديث؟</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>أحدث إصدار من البرنامج مثبت بالفعل على الجهاز ولا يوجد إصدار أحدث على السحابة.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>اتصال الشبكة ضعيف، انتهت مهلة الاتصال! هل تريد متابعة التنزيل أم إلغاءه؟</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>لم يكتمل التنزيل. هل تريد إيقاف التنزيل؟</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>التحديث
على أي حال</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>on</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>فحص درجة الحرارة</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>أدخل يدويًا درجة الحرارة المعروضة على مقياس الحرارة الخارجي</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>درجة الحرارة المقيسة</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>يوجد خطأ في الإدخال، يرجى التحقق!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>يرجى التأكد من استقرار درجة الحرارة على مقياس الحرارة الخارجي قبل إدخال درجة الحرارة المعروضة. قد يستغرق ذلك 1-2 دقيقة.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>استقبال</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>مسح البيانات</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>حد التكامل</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>كفاءة التسخين</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>نطاق التحكم</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>فشل الإرسال، يرجى الإرسال مرة أخرى.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>تم الاستقبال</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>إضافة تعليق</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>التاريخ والوقت:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>المستخدم:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>المشغل:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>معرف العينة:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>حالة الرفع:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>تعليق توضيحي:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>رقم التشغيلة:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>التركيز:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>وضع علامة عينة ضبط إيجابية</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>إعادة قراءة الاختبار</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>غير متزامن</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>تمت المزامنة</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>الاختبار سلبي</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>الاختبار إيجابي</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>الاختبار غير صالح</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>الاختبار إيجابي ضعيف</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>إجراء اختبار تأكيدي ثانٍ</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>طباعة النتيجة</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>إجراء اختبار جديد</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>إجراء اختبار تأكيدي</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>وضع علامة</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>لم يكتمل تطور الاختبار ويحتاج إلى حضانة إضافية. ستظهر النتائج قريبًا.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>الاختبار غير صالح. لمزيد من الإرشادات، يرجى الاتصال بالمسؤول.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>هل أنت متأكد أنك تريد الرجوع دون إكمال خطوات التأكيد؟</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>هل أنت متأكد أنك تريد وضع إحدى العلامات التالية على الاختبار؟</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>تمت طباعة النتيجة</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>إعداد التاريخ والوقت</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>فشل ضبط وقت النظام!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>تحديث عبر الشبكة</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>تحديث شاشة البدء</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>تحديث BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>تحديث المحور X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>تحديث المحور Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>تحديث الحرارة</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>لم يتم العثور على ذاكرة USB، يرجى إدخال واحدة والمحاولة مرة أخرى...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>لم يتم العثور على مجلد Update...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>تحديث BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>جارٍ تثبيت التحديث، يرجى عدم إيقاف تشغيل الجهاز!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>اكتمل التحديث!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>جارٍ تحديث BIN، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>لم يتم العثور على البرنامج الجديد!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>خطأ في تنسيق ملف BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>فشل نسخ البرنامج الجديد!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>جارٍ تحديث البرنامج، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>حزمة التحديث غير مطابقة!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>جارٍ نسخ البرنامج، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>تم نسخ البرنامج</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>يرجى إعادة تشغيل الجهاز لإكمال التحديث...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>جارٍ تحديث شاشة البدء، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>جارٍ تحديث شاشة البدء، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>لم يتم العثور على ملف شاشة البدء!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>فشل تحديث شاشة البدء!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>تم تحديث شاشة البدء!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>جارٍ التحضير لإعادة التشغيل، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>لم تستجب اللوحة لتحديث البرنامج الثابت.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>لم يتم العثور على ذاكرة USB، يرجى التأكد من إدخال ذاكرة USB والمحاولة مرة أخرى...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>لم يتم العثور على مجلد Update...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>حزمة التحديث غير مطابقة!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>خطأ في تنسيق ملف BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>خطأ في نسخ ملف BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>تعذر العثور على الحزمة. يرجى التأكد من وجود حزمة tar في مجلد Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>فشل نسخ البرنامج الجديد!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>هل تريد إعادة تشغيل الجهاز الآن لإكمال التحديث؟
لتجنب فقدان البيانات، يرجى تصدير سجلات الاختبار قبل إعادة التشغيل.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>تحديثات البرنامج</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>تحديث عبر USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>تحديث عبر الشبكة</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>إعادة ضبط المصنع</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>قد يحذف تحديث البرنامج البيانات الموجودة على جهاز القراءة. يرجى نسخ بياناتك احتياطيًا أولًا.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>التحديث
على أي حال</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>جارٍ تحديث البرنامج، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>لا توجد شبكة</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>كلمة المرور غير صحيحة!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>تعذرت إعادة تعيين قاعدة البيانات. تمت إعادة تعيين الإعدادات مع الاحتفاظ بسجلات الاختبار.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>يوصى بالتحقق</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>بدء التحقق الآن</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>يوصى بإجراء اختبار تحقق في هذه المرحلة. تأكد من توفر مقياس حرارة وشريط تحقق قبل إجراء الاختبار. يمكنك أيضًا جدولة اختبارات التحقق من الإعدادات.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>أدخل كلمة مرور اتصال Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>اكتب تعليقًا على نتيجتك</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>معلومات الاختبار</translation>
    </message>
</context>
</TS>
