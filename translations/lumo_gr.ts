<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Αριθμός σειράς:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>MAC LAN:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>MAC WLAN:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Επεξεργ. σειριακού</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Εισαγάγετε τον αριθμό σειράς</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Έκδοση λογισμικού:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Αριθμός σειράς:</translation>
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
        <translation>Εισαγάγετε το ID δείγματος</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Δείγματα σε αναμονή ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Ενημέρωση καμπύλης</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Δίκτυο</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Αντίγραφο ασφαλείας πλακέτας περιστροφικής τράπεζας, περιμένετε!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Αντίγραφο ασφαλείας πλακέτας ελέγχου τεστ σε εξέλιξη, περιμένετε!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Αντίγραφο ασφαλείας πλακέτας καναλιών, περιμένετε!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Ανάκτηση πλακέτας ελέγχου τεστ σε εξέλιξη, περιμένετε!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Επαναφορά πλακέτας περιστροφικής τράπεζας, περιμένετε!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Επαναφορά πλακέτας καναλιών, περιμένετε!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Σφάλμα επικοινωνίας, αποτυχία αντιγράφου παραμέτρου 1 πλακέτας ελέγχου τεστ!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Σφάλμα επικοινωνίας, αποτυχία αντιγράφου παραμέτρου 2 πλακέτας ελέγχου τεστ!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Σφάλμα επικοινωνίας, αποτυχία ανάκτησης παραμέτρου 1 πλακέτας ελέγχου τεστ!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Σφάλμα επικοινωνίας, αποτυχία ανάκτησης παραμέτρου 2 πλακέτας ελέγχου τεστ!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Πλακέτα τράπεζας
αντίγραφο δεδομένων</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Πλακέτα ελέγχου
αντίγραφο δεδομένων</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Πλακέτα καναλιών
αντίγραφο δεδομένων</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Πλακέτα τράπεζας
ανάκτηση δεδομένων</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Πλακέτα ελέγχου
ανάκτηση δεδομένων</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Πλακέτα καναλιών
ανάκτηση δεδομένων</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Αντίγραφο ασφαλείας πλακέτας ελέγχου τεστ;</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Αντιγραφή παραμέτρου 1 πλακέτας ελέγχου τεστ…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Επαναφορά παραμέτρων πλακέτας ελέγχου τεστ;</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Έναρξη ανάκτησης δεδομένων 1 πλακέτας ελέγχου…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Επαναφορά παραμέτρων πλακέτας περιστροφικής τράπεζας;</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Επαναφορά παραμέτρων πλακέτας καναλιών;</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Αντίγραφο ασφαλείας πλακέτας περιστροφικής τράπεζας;</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Αντικατάσταση πλακέτας καναλιών;</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Τα δεδομένα που επιστράφηκαν δεν είναι JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Κακή σύνδεση δικτύου, λήξη χρόνου σύνδεσης</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Σφάλμα σύνδεσης, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Σφάλμα σύνδεσης</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Μια τιμή σύνδεσης περιέχει αλλαγή γραμμής</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Όνομα χρήστη, κωδικός ή ID πελάτη πολύ μεγάλο</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Σφάλμα λήψης τύπων τεστ!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Σφάλμα λήψης στοιχείων μονάδας</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Αποτυχία επαλήθευσης πακέτου ενημέρωσης, κάντε ξανά λήψη!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Αποτυχία λήψης πακέτου ενημέρωσης, δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: το id δεν είναι ακέραιος</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Το όνομα χρήστη ή ο κωδικός είναι πολύ μεγάλος για σύνδεση μέσω Wi-Fi. Το καθένα χωρά έως %1 χαρακτήρες· ένα γράμμα με τόνο ή μη λατινικό μετρά ως δύο, ένας κινεζικός χαρακτήρας ως τρεις.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Στοιχεία ΠΕ: εισαγάγετε χειροκίνητα ή εισαγάγετε κάρτα ID ΠΕ!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Ταινίες:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Ταινία:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Εισαγωγή κάρτας ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>ΠΕ</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Διακοπή ΠΕ</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Εγγραφές</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Κατά T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Κατά T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Στοιχεία ΠΕ:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Θέση αναφ. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Θέση αναφ. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Στόχος C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Όριο C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Μέθοδος ΠΕ:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Στόχος</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Όριο (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Αποτέλεσμα ΠΕ:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Τιμή C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Τιμή T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Τιμή T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>ΠΕ σε εξέλιξη...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>Ο δείκτης ΠΕ έληξε!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Τα στοιχεία ΠΕ εισήχθησαν!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Δεν υπάρχουν στοιχεία ΠΕ!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Σπρώξτε την ταινία μέχρι τέλους!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Μεμονωμένο τεστ σε εξέλιξη!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Ομαδικό τεστ σε εξέλιξη!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Έναρξη ΠΕ</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Εκτελέστε πρώτα ΠΕ!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Ταινία %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>ΠΕ επιτυχής</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>ΠΕ απέτυχε, επικοινωνήστε με τον κατασκευαστή!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Απέτυχε: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Γυμνή ταινία</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Κασέτα</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Εύρος: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Παλιά κάρτα</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Νέα κάρτα</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Τεστ κασέτας</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Τεστ ταινίας</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Μη έγκυρη εισαγωγή, ελέγξτε!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Αποθηκεύτηκε!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Οι αλλαγές δεν αποθηκεύτηκαν. Έξοδος παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Επαναφορά προεπιλεγμένων θέσεων C/T;</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Επαναφέρθηκε!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n γραμμή</numerusform>
            <numerusform>%n γραμμές</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n γραμμή:</numerusform>
            <numerusform>%n γραμμές:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Πραγματική</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Τιμή T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Εξέταση...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Αποτυχία αποθήκευσης αποτελέσματος τεστ!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Δεν υπάρχει πλήρες αντίγραφο παραμέτρων πλακέτας ελέγχου τεστ, η ανάκτηση απορρίφθηκε!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Αποτυχία εκκίνησης CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Αποτυχία εισαγωγής κάρτας ID, δοκιμάστε ξανά!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Αποτυχία αντιγράφου παραμέτρων, δοκιμάστε ξανά!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Αντιγραφή παραμέτρου 2 πλακέτας ελέγχου τεστ…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Αντίγραφο παραμέτρων επιτυχές, προχωρήστε στην αντικατάσταση πλακέτας!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Τα δεδομένα αποστολής και λήψης διαφέρουν, αποτυχία ανάκτησης παραμέτρου 1!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Έναρξη ανάκτησης δεδομένων 2 πλακέτας ελέγχου…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Η ανάκτηση δεδομένων πλακέτας ελέγχου τεστ ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Ανάγνωση ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Δεν υπάρχει εικόνα υλικολογισμικού για αποστολή στην πλακέτα.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Η εικόνα υλικολογισμικού υπερβαίνει τα %1 byte.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Η πλακέτα σταμάτησε να απαντά κατά την ενημέρωση.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Η πλακέτα ζήτησε τη σελίδα %1 μιας εικόνας %2 σελίδων.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Η σελίδα %1 της εικόνας υλικολογισμικού δεν διαβάζεται.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Η πλακέτα δεν μπόρεσε να διαγράψει τη μνήμη flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Η πλακέτα έστειλε άγνωστο αίτημα (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Η πλακέτα δεν ολοκλήρωσε την ενημέρωση εντός %1 δευτερολέπτων.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Η πλακέτα ζητούσε ξανά και ξανά τη σελίδα %1 της εικόνας.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Απολαβή</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Ομοιομορφία</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Διαιρ. CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Χρυσός</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Φθορισμός</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Συχν. διαμ.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Καθυστ. φάσης</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Ρυθμός</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Χρον. ανάλυση</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Κβαντ. τελείες</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Λέιζερ</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Διαδρομή μοτέρ</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Καθυστ. σάρ. κωδ.</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Καθυστ. σάρ. ταιν.</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Ρύθμ. καθυστ.</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Παράθυρο σάρ.</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Πηγή φωτός 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Πηγή φωτός 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Σημεία δειγμ.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Ρυθμός κωδ.</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Καθυστ. 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Εσωτ.</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Εξωτ.</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Πλακέτα</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Ταινία</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Εσωτ. κωδικός λέιζερ</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Κωδικός 1D κατόπτρου</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Κωδικός 2D κατόπτρου</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Φθορ. χρον.
ανάλυσης</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Φθορ. κβαντ.
τελειών</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Εγγραφή παραμέτρων</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Ανάγνωση
παραμέτρων</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Απολαβή φθορισμού</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Απολαβή χρυσού</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Ομοιομ. φθορισμού</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Ομοιομ. χρυσού</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Ταινία %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Απολαβή σήματος</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Ανάγνωση παραμέτρων</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Εγγραφή παραμέτρων</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Μη έγκυρη εισαγωγή, ελέγξτε!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Θέση CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Πραγμ. θέση CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Τιμή CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID δείγματος</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Δείκτης</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID χειριστή</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Αριθμός παρτίδας</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Υποδείκτης</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Συγκ.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Εξαγωγή δεδομένων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID χειριστή</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID δείγματος</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Αριθμός σειράς</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Τύπος τεστ</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Συνολικό αποτέλεσμα</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Ουσία</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Λόγος</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Ουσία</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Λόγος</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Ουσία</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Λόγος</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Ουσία</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Λόγος</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Ουσία</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Αποτέλεσμα</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Λόγος</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Τιμή</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_ΠραγμΘέση</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_ΠραγμΘέση</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_ΠραγμΘέση</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_ΠραγμΘέση</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_ΠραγμΘέση</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_ΠραγμΘέση</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Αρνητικό</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Θετικό</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Ασθενώς θετικό</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Αρ. σειράς συσκευής</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Έκδοση λογισμικού συσκευής</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Διάστημα τεστ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Ένταση γραμμής</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Επιτυχής</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Αποτυχία</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Γήρανση</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Προεπ. συγκ.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Καμπύλη</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Εξαγωγή δεδομένων</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Αυτόματο τεστ</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Αποστολή στο cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Αποστολή στο LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Αυτόμ. ID δείγματος</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Λειτουργίες χρήστη</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Λειτουργίες συσκευής</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Έλεγχος θέσης κάρτας</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Λειτουργία εργαστηρίου</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Αρ. πελάτη</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Αποτυχία αποθήκευσης</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Θέρμανση επώασης</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Λειτουργία εσωτ. QR</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Το ID είναι πολύ μεγάλο. Χωρούν το πολύ %1 χαρακτήρες· ένας κινεζικός, ελληνικός ή κυριλλικός χαρακτήρας πιάνει τη θέση δύο.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Χαρακτήρες που η εγγραφή δεν μπορεί να κρατήσει: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Byte που δεν σχηματίζουν χαρακτήρα: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Χαρακτήρες ελέγχου (δεν εμφανίζονται): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Απολαβή συγκέντρ.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Ταινία</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Απολαβή</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Μη έγκυρη μορφή, εισαγάγετε ξανά!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Αποτυχία αποθήκευσης</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Επαναφορά απολαβής όλων των δεικτών;</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Επαναφορά απολαβής όλων των παρτίδων;</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Επαναφορά ευρών αναφοράς όλων των δεικτών;</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Σημείωση: πατήστε τη λίστα για αλλαγή της απολαβής</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Εισαγωγή ρυθμ.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Αρ. δείκτη</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Παρτίδα κωδικού</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Όνομα δείκτη</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Παρτίδα αντιδρ.</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Απολαβή</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Σημείωση: πατήστε τη λίστα για αλλαγή του εύρους αναφοράς</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Ανάγνωση νέας καμπύλης, περιμένετε...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Αρ. δείκτη</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Παρτίδα κωδικού</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Όνομα δείκτη</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Παρτίδα αντιδρ.</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Λήξη</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Επιλέξτε έναν δείκτη!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Σφάλμα αποθήκευσης δεδομένων. Απαιτείται επαναφορά εργοστασιακών ρυθμίσεων και όλα τα δεδομένα θα χαθούν. Συνέχεια;</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Αρνητικό</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Θετικό</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Η γλώσσα εισήχθη, κάντε επανεκκίνηση για ολοκλήρωση της ενημέρωσης!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Η κασέτα αφαιρέθηκε, ξεκινήστε ξανά το τεστ.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Έτοιμο, ξεκινήστε το τεστ!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Μεμονωμένο τεστ</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Δείκτες</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Ομαδικό τεστ</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Εγκατάσταση, περιμένετε...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Καμπύλη θερμοκρασίας</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Σφάλμα μνήμης flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Σφάλμα αποθήκευσης παραμέτρων καναλιού</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Βλάβη εξαρτήματος ανίχνευσης, επικοινωνήστε με το σέρβις</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Αποτυχία αθροίσματος ελέγχου καναλιού, σφάλμα διαμόρφωσης</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Το κανάλι δεν ταιριάζει με τον κατασκευαστή 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Σφάλμα τιμής παραμέτρου καναλιού</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Σφάλμα μοτέρ</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Μη φυσιολογικός αισθητήρας θερμοκρασίας!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Λήξη χρόνου εντολής δειγματοληψίας</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Σφάλμα συσκευής</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Χωρίς κάρτα ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Χωρίς δεδομένα!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Δείκτης: %1  Παρτίδα: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Σφάλμα επικοινωνίας CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Μη φυσιολογική μονάδα θέρμανσης!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Εισαγωγή δείκτη %1-%2
 Δείκτης: %3  Παρτίδα: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Η εγκατάσταση απέτυχε σε %1 διαδοχικές εκκινήσεις.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Το υλικολογισμικό πλακέτας %1 δεν εγκαταστάθηκε: %2 Τέθηκε στην άκρη και δεν θα εγκατασταθεί ξανά.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Έχει %1 byte, ενώ ένα υλικολογισμικό πλακέτας έχει από %2 έως %3 byte.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Το υλικολογισμικό πλακέτας %1 δεν εγκαταστάθηκε: %2 Διαγράφηκε.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Η αλλαγή γλώσσας απαιτεί επανεκκίνηση. Συνέχεια;</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Απομνημόνευση κωδικού</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Αυτόμ. σύνδεση</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Αποτυχία επικοινωνίας με τον μηχανισμό, ελέγξτε τη συσκευή!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Κάρτα ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Εκτυπωτής</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Θερμ.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Θέση σάρωσης</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Αφή</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Ανάγνωση
ταυτότητας</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Κεντράρισμα κηλίδας</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Διακόπτης θέσης</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Τεστ φορτίου</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Αποτυχία αποστολής CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Εγγραφή ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Σφάλμα κάρτας ID: δεν εντοπίστηκε κάρτα ID</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Σφάλμα κάρτας ID: χωρίς δεδομένα</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Ανάγνωση/εγγραφή κάρτας ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Σφάλμα ανάγνωσης/εγγραφής κάρτας ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Θέλετε να γίνει τώρα επανεκκίνηση της συσκευής για ολοκλήρωση της ενημέρωσης;
Για να μη χαθούν δεδομένα, εξαγάγετε τις εγγραφές τεστ πριν από την επανεκκίνηση.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Προσθέστε νέο τύπο τεστ σαρώνοντας τον κωδικό QR που υπάρχει μέσα στο κιτ τεστ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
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
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Διεύθυνση IP Η/Υ</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Θύρα Η/Υ</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Αποτυχία σύνδεσης!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Χωρίς δίκτυο</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Σφάλμα λήψης URL έκδοσης!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Αποτυχία λήψης πληροφοριών ενημέρωσης</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Ο φακός της συσκευής είναι βρώμικος, επικοινωνήστε με τον υπεύθυνο!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Το τεστ δεν έχει τοποθετηθεί σωστά ή ο φακός της συσκευής είναι βρώμικος. Τοποθετήστε ξανά το τεστ· αν το μήνυμα εμφανιστεί ξανά, επικοινωνήστε με τον υπεύθυνο!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Ρυθμίσεις LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Θύρα LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Σειριακή</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Απομακρ. IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Απομακρ. θύρα</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Πρωτόκολλο LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Πρωτόκολλο 1 (1 κανάλι)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Πρωτόκολλο 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Αποστολή στο LIS μετά από κάθε τεστ</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Λογισμικό Η/Υ</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Ταυτότητα</translation>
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
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Φύλο</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Ηλικία</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Εξεταστής</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Ώρα εκτύπωσης</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Τύπος δείγματος</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Φορέας</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Αρ. ταυτότητας</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Αρ. παρτίδας</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Ώρα λήψης</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Εύρος αναφ.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Περιεχόμενο εκτύπωσης</translation>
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
        <translation>Η θύρα εκτυπωτή δεν είναι ανοιχτή: δεν εκτυπώθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Ο εκτυπωτής δεν δέχτηκε ολόκληρη την εκτύπωση.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Επιτυχής</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Αποτυχία</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Ημ/νία/ώρα: </translation>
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
        <translation>Επαλήθευση: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Θερμοκρασία: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 γραμμές</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 γραμμές</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 γραμμές</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 γραμμές</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Τύπος τεστ: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Αναφορά τεστ</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Στόχος C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Όριο C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Στόχος</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Όριο (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Μετρημένο</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Ώρα ΠΕ</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Αποτέλεσμα ΠΕ</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Πραγματική</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Προηγούμενο</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Τιμή T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Στόχος T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Όριο T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Τιμή T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Στόχος T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Όριο T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Δεν υπάρχει προηγούμενη εγγραφή</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Αδυναμία ανάγνωσης προηγούμενης εγγραφής</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Δεν υπάρχει επόμενη εγγραφή</translation>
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
        <translation>1η επιβεβαίωση</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2η επιβεβαίωση</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Απορρίφθηκε</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Αρχικό</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Θετικός μάρτυρας</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Ζωικός μάρτυρας</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Αρνητικό</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Ασθενώς θετικό</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Θετικό</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Δεν βρέθηκε στικάκι USB!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Η λήψη ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Αποτυχία λήψης τύπων τεστ</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Εύρος αναφοράς</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Αρ. προϊόντος (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Ταινία</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Κάρτα 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Κάρτα 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Κάρτα 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Κάρτα 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Κάρτα 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Τύπος δείγματος</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Αποτέλεσμα %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Σημείωση: χωρίστε πολλά εύρη με το σύμβολο (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Λάθος αριθμός δείκτη!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Αποτυχία αποθήκευσης</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Επαναφορά προεπιλεγμένων ευρών αναφοράς;</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Αποτυχία επαναφοράς</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Αρ. ταυτ.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID δείγμ.:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Φύλο:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Ηλικία:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Αποθηκεύτηκε</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>Ε</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Μ</translation>
    </message>
    <message>
        <source>天</source>
        <translation>Η</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Ανάγνωση ταυτότητας</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Στοιχεία δείκτη</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID δείγμ.:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Αρ. ταυτ.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Άνδρας</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Γυναίκα</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Φύλο:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Ηλικία:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Εξεταστής:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Διαγραφή %1;</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Δείκτης: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Δεν υπάρχουν δεδομένα για τον δείκτη %1, παρτίδα %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Λειτουργίες</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Τέλος λειτουργίας</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Εισαγάγετε τον κωδικό διαχειριστή</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Λάθος κωδικός, εισαγάγετε τον ξανά!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Λειτ. εργοστασίου</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Δίκτυο</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Σημείωση: η συσκευή μόνο θερμαίνει. Στόχος κάτω από τη θερμοκρασία περιβάλλοντος δεν μπορεί να διατηρηθεί με ακρίβεια!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Τρέχων στόχος (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Στόχος</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Αντιστάθμιση</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ορισμός</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Θερμοκρασία στόχου εκτός εύρους</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Η θερμοκρασία ορίστηκε</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Ε</translation>
    </message>
    <message>
        <source>M</source>
        <translation>Μ</translation>
    </message>
    <message>
        <source>D</source>
        <translation>Η</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Αποθήκ.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Αποτυχία ρύθμισης ώρας συστήματος!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Θέση C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Εξαγωγή log</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Επαναφορά εργοστασιακών ρυθμίσεων;</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Αποτυχία αντιγραφής logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Αποτυχία αντιγραφής log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Αντιγραφή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Αποτυχία αποθήκευσης υλικολογισμικού, κάντε ξανά λήψη!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Έγινε λήψη νέου υλικολογισμικού. Επανεκκίνηση της συσκευής τώρα για ολοκλήρωση της ενημέρωσης;</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Η λήψη υλικολογισμικού ολοκληρώθηκε, θέλετε να εγκαταστήσετε την ενημέρωση τώρα; Η συσκευή θα επανεκκινηθεί αυτόματα μετά την εγκατάσταση.</translation>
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
        <translation>Ρυθμίσεις WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Τρέχον WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Διαθέσιμα WLAN</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Σύνδεση, περιμένετε</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Σύνδεση σε</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Κωδικός για %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Λάθος κωδικός!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Σύνδεση σε </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Φωτεινότερη</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Σκοτεινότερη</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Φωτεινότητα: επίπεδο %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Επιλέξτε τεστ για εκτέλεση</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Ανάγνωση νέας καμπύλης</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Αδυναμία επιλογής δείκτη</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Πώς θέλετε να συνδεθείτε στο Internet;</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Σύνδεση με καλώδιο Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Παράλειψη για τώρα</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Επιλέξτε μέθοδο εξαγωγής</translation>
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
        <translation>Ακύρωση</translation>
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
        <translation>Διάστημα</translation>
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
        <translation>Κλείσιμο</translation>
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
        <translation>Κλείσιμο</translation>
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
        <translation>Ημ/νία/ώρα</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Τεστ</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID δείγματος</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Συγχρ.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Αποτελέσματα τεστ</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Σελίδα πάνω</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Σελίδα κάτω</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Αρνητικό</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Θετικό</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Ασθενώς θετικό</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Η εξαγωγή δεδομένων ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Σφάλμα εξαγωγής δεδομένων!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Επιλογή δεδομένων εξαγωγής</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Όλα τα δεδομένα</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Επιλογή δεδομένων</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Χωρίς δεδομένα!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Λάθος κωδικός!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τις εγγραφές;</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Οι εγγραφές διαγράφηκαν!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Αποτυχία διαγραφής εγγραφών!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Εγγραφές τεστ</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Εκτέλεση τεστ</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Σύνδεση τώρα </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Σε αυτό το στάδιο συνιστάται τεστ επαλήθευσης. Πριν από το τεστ, έχετε διαθέσιμα ένα θερμόμετρο και μια ταινία επαλήθευσης. Μπορείτε να ξεκινήσετε τεστ επαλήθευσης από τις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Λάθος κωδικός!</translation>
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
        <translation>Λήξη χρόνου απόκρισης, δοκιμάστε ξανά!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Το αίτημα απέτυχε, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Σφάλμα επικοινωνίας διεπαφής</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Τα δεδομένα που επιστράφηκαν δεν είναι JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Σφάλμα μορφής δεδομένων JSON</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>Το access_token δεν είναι συμβολοσειρά</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Σφάλμα μορφής δεδομένων JSON!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: το id δεν είναι ακέραιος</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Σφάλμα σύνδεσης, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Σφάλμα σύνδεσης</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Σφάλμα λήψης στοιχείων χρήστη, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Αποτυχία λήψης στοιχείων χρήστη</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Αποτυχία λήψης τύπων τεστ, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Αποτυχία λήψης τύπων τεστ</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Σφάλμα μορφής δεδομένων JSON: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Οι δείκτες της μονάδας δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Αποτυχία λήψης στοιχείων μονάδας, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Αποτυχία λήψης στοιχείων μονάδας</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Αποτυχία λήψης πληροφοριών ενημέρωσης, μήνυμα σφάλματος:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Συνδέστε το καλώδιο δικτύου και δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Αποτυχία σύνδεσης δικτύου!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>η απάντηση υπερβαίνει τα %1 byte</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>ο διακομιστής απάντησε %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>η κεφαλίδα της απάντησης υπερβαίνει τα %1 byte</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>η απάντηση δεν είναι έγκυρο HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>η διεύθυνση δεν είναι διεύθυνση http ή https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>το μήκος της απάντησης δεν δηλώνεται</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>η απάντηση είναι κωδικοποιημένη (%1) και δεν μπορεί να διαβαστεί</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Η γραμμή %1 δεν εισήχθη (ID δείγματος %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Το όνομα είναι πολύ μεγάλο. Χωρούν το πολύ %1 χαρακτήρες· ένας κινεζικός, ελληνικός ή κυριλλικός χαρακτήρας πιάνει τη θέση δύο.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Η ανάγνωση σταμάτησε στη γραμμή %1: το κελί %2 είναι κενό ή δεν περιέχει κείμενο. Ούτε αυτή η γραμμή ούτε οι γραμμές από κάτω διαβάστηκαν.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Οι γραμμές κάτω από τη γραμμή %1 δεν διαβάστηκαν: διαβάζονται το πολύ %2 γραμμές πληροφοριών δειγμάτων κάθε φορά.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Ο αριθμός ταυτότητας είναι πολύ μεγάλος. Χωρούν το πολύ %1 χαρακτήρες· ένας κινεζικός, ελληνικός ή κυριλλικός χαρακτήρας πιάνει τη θέση δύο.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Χρονοδιακόπτης αναμονής επώασης</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Αυτόματη διακοπή θέρμανσης όταν δεν εκτελούνται τεστ</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 ώρα</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 ώρες</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 ώρες</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 ώρες</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 ώρες</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 ώρες</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 ώρες</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 ώρες</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 ώρες</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ώρα έναρξης επώασης</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Επιλέξτε ώρα έναρξης θέρμανσης του επωαστήρα κάθε μέρα</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Προσθήκη ώρας</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Ρύθμιση επωαστήρα</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Ώρα έναρξης επώασης</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Χρονοδιακόπτης αναμονής επώασης</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Λειτουργία Μόνο ανάγνωση</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Τοποθετήστε το θερμόμετρο στον χώρο επώασης κασέτας όπως ορίζει το εγχειρίδιο</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Μη φυσιολογική μονάδα θέρμανσης!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Μη φυσιολογικός αισθητήρας θερμοκρασίας!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Η συσκευή θερμαίνεται στη θερμοκρασία στόχου, περιμένετε λίγο και δοκιμάστε ξανά αργότερα!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Αφαιρέστε το θερμόμετρο και τοποθετήστε την ταινία επαλήθευσης</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Έλεγχος σύνδεσης στο Internet</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Η συσκευή συγχρονίζεται με το cloud</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Λήψη τύπων τεστ από το cloud</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Λήψη, περιμένετε</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Θέλετε σίγουρα να το επισημάνετε ως θετικό μάρτυρα;</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Επισήμανση ως θετικός μάρτυρας</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Επισήμανση ως ζωικός μάρτυρας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Μόνο εξειδικευμένο προσωπικό πρέπει να αλλάζει τις ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Αυτόματη λήψη διεύθυνσης IP</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP συσκευής</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Μάσκα υποδικτύου</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Προεπιλεγμένη πύλη</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Θύρα διακομιστή</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Εισαγάγετε αριθμό σελίδας</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Υπάρχει σφάλμα στην εισαγωγή, ελέγξτε!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Λάθος εύρος σελίδων!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Επιλέξτε τύπο τεστ</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 γραμμές</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 γραμμές</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 γραμμές</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 γραμμές</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Συγχρ.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Ιστορικό επαληθεύσεων</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Σελίδα πάνω</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Σελίδα κάτω</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Ημ/νία/ώρα</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Διάστημα τεστ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Μέτρηση</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Επιτυχής</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Αποτυχία</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Η εξαγωγή δεδομένων ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Σφάλμα εξαγωγής δεδομένων!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Χωρίς δεδομένα!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Αφαιρέστε το θερμόμετρο και τοποθετήστε την κασέτα αναφοράς 5 γραμμών</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Έναρξη τεστ</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Τοποθετήστε την κασέτα αναφοράς 5 γραμμών</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Τεστ επαλήθευσης σε εξέλιξη!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Σφάλμα μοτέρ, κάντε επανεκκίνηση!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Τοποθετήστε σωστά το τεστ!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Αποτελέσματα επαλήθευσης</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Για επιτυχή επαλήθευση, η θερμοκρασία και η επαλήθευση πρέπει να είναι εντός των απαιτούμενων ορίων. &#x2028;&#x2028;Η συσκευή πρέπει να είναι εντός εύρους λόγου 1,0&#xa0;±&#xa0;0,1 για κάθε γραμμή εξέτασης και η θερμοκρασία εντός ±&#xa0;2,0 βαθμών.</translation>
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
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Αποτελέσματα επαλήθευσης</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Αποτυχημένη επαλήθευση σημαίνει ότι ο επωαστήρας ή ο σαρωτής δεν λειτουργεί σύμφωνα με τις προδιαγραφές. Επικοινωνήστε με τον προϊστάμενό σας.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Επιτυχής επαλήθευση επιβεβαιώνει ότι ο επωαστήρας και ο σαρωτής λειτουργούν σύμφωνα με τις προδιαγραφές.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Αποστολή:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Θερμοκρασία:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Μέτρηση:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Θέση CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Πραγμ. θέση CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Τιμή CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Τιμή T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Επιτυχής επαλήθευση</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Αποτυχία επαλήθευσης</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 γραμμές</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 γραμμές</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 γραμμές</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 γραμμές</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Επιτυχής</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Αποτυχία</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Συγχρονίστηκε</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Μη συγχρονισμένο</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Έτοιμο για τεστ</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Επώαση και ανάγνωση</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Μόνο ανάγνωση</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Τεστ:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID χειριστή:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID δείγμ.:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Επώαση και ανάγνωση</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Έναρξη τεστ</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Έτοιμο για επανανάγνωση</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Διορθώστε την ταινία και διαβάστε ξανά το τεστ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ανάγνωση</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Έτοιμο για επιβεβαιωτική εξέταση</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Έτοιμο για 2η επιβεβαιωτική εξέταση</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Ετοιμάστε νέο επωασμένο δείγμα</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Ετοιμάστε νέο δείγμα</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Εφαρμόστε το γάλα στην κασέτα και τοποθετήστε την πλήρως στη συσκευή</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Σφάλμα μοτέρ, κάντε επανεκκίνηση!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Ομαδικό τεστ σε εξέλιξη!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Μη φυσιολογική μονάδα θέρμανσης!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Μη φυσιολογικός αισθητήρας θερμοκρασίας!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Ο έλεγχος θερμοκρασίας είναι ανενεργός. Να ενεργοποιηθεί;</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Σάρωση κωδικού QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Ο κωδικός QR δεν διαβάζεται. Τοποθετήστε την κασέτα πλήρως στη συσκευή.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Ο κωδικός QR της κασέτας έχει ήδη χρησιμοποιηθεί. Τοποθετήστε νέα κασέτα.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Ο επιλεγμένος τύπος τεστ δεν ταιριάζει με τον κωδικό QR της κασέτας.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Τοποθετήστε σωστά το τεστ!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Επιβεβαιωτική εξέταση</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>2η επιβεβαιωτική εξέταση</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Νέο τεστ</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Η κασέτα έχει ήδη επωαστεί. Συνεχίστε μόνο με την ανάγνωση του τεστ.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Επώαση %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Η κασέτα αφαιρέθηκε, ξεκινήστε ξανά το τεστ.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Τεστ σε εξέλιξη!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Ακύρωση του τεστ;</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Θερμοκρασία στόχου: %1, δεν έχει επιτευχθεί ακόμη, περιμένετε...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Σάρωση κωδικού QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Παράλειψη για τώρα</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Σαρώστε τον κωδικό QR για να συνεχίσετε</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Σαρώστε τον κωδικό QR του νέου επωασμένου </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>δείγματος για να συνεχίσετε</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Ο κωδικός QR έχει ήδη σαρωθεί</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Ο δείκτης δεν ταιριάζει!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Σάρωση κωδικού QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Ο κωδικός QR δεν διαβάζεται. Τοποθετήστε την κασέτα πλήρως στη συσκευή.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Ο κωδικός QR της κασέτας έχει ήδη χρησιμοποιηθεί. Τοποθετήστε νέα κασέτα.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Ο επιλεγμένος τύπος τεστ δεν ταιριάζει με τον κωδικό QR της κασέτας.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Εφαρμόστε το γάλα στην κασέτα&#x2028;και τοποθετήστε την πλήρως στη συσκευή</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Σαρώστε ή πληκτρολογήστε το ID χειριστή</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Σαρώστε ή πληκτρολογήστε στοιχεία τεστ</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID χειριστή</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID δείγματος</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Προγραμματισμός επαλήθευσης</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Εισαγάγετε τον αριθμό τεστ μεταξύ δύο επαληθεύσεων</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Αριθμός τεστ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Έναρξη επαλήθευσης</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Ιστορικό επαληθεύσεων</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Υπάρχει σφάλμα στην εισαγωγή, ελέγξτε!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Ο αριθμός τεστ πρέπει να είναι μεγαλύτερος από μηδέν!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Αποθηκεύτηκε!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Συνιστάται τεστ επαλήθευσης τουλάχιστον μία φορά τον μήνα. Πριν από το τεστ, έχετε διαθέσιμα ένα θερμόμετρο και μια κασέτα αναφοράς.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Φωτεινότητα οθόνης</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Λιγότερο φωτεινή</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Πιο φωτεινή</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Δεν ήταν δυνατή η αλλαγή της φωτεινότητας οθόνης.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Επιλογή δεδομένων</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Τεστ</translation>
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
        <translation>Επιλέξτε παρτίδα</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Αριθμός παρτίδας:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Αδυναμία επιλογής δείκτη</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Επιλέξτε ημερομηνία</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>ημερομηνία:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Επιλέξτε παραλλαγές τεστ</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Μπορείτε πάντα να αλλάξετε την επιλογή αργότερα</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Προσθήκη τύπου τεστ</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>Το %1 εισήχθη</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Αποτυχία εισαγωγής!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Σφάλμα μορφής κωδικού QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>Το %1 είναι ήδη διαθέσιμο</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Σφάλμα εισαγωγής %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Λήψη διαθέσιμων τύπων τεστ!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Προσθέστε νέο τύπο τεστ σαρώνοντας τον κωδικό QR που υπάρχει μέσα στο κιτ τεστ.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Τουρκικά</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Σλοβακικά</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Αραβικά</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Πολωνικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Φινλανδικά</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Λιθουανικά</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Εσθονικά</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ουγγρικά</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Ρουμανικά</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Σλοβενικά</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Δανικά</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Αλβανικά</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ουκρανικά</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Κροατικά</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Σερβικά</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Βουλγαρικά</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Μακεδονικά</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Σουηδικά</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Ελβετογερμανικά</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Επιλέξτε γλώσσα</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Ενημέρωση γλωσσών από USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Η αλλαγή γλώσσας απαιτεί επανεκκίνηση. Συνέχεια;</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Δεν βρέθηκε αρχείο πακέτου γλώσσας!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Σφάλμα εισαγωγής πακέτου γλώσσας!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Η γλώσσα εισήχθη, κάντε επανεκκίνηση για ολοκλήρωση της ενημέρωσης!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Επιλέξτε τύπο δείγματος</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Ολοκληρώστε πρώτα ένα νέο τεστ</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Επιλέξτε σύνδεση Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Σύνδεση, περιμένετε</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Σύνδεση σε</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Κωδικός Wi-Fi για %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Μη έγκυρος κωδικός!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Σύνδεση σε </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Αποτυχία σύνδεσης Wi-Fi, ελέγξτε τον κωδικό</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Κωδικός Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Λάθος κωδικός!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Σύνδεση σε </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Επιλογή γλώσσας</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Επιλογή τύπων τεστ</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Τεστ επαλήθευσης</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Σύνδεση στο Internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Ρύθμιση εκτυπωτή</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Ρύθμιση κωδικού QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Ρύθμιση σχολίων</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Ρύθμιση ID δείγματος</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Ρύθμιση ID χειριστή</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Ρύθμιση επωαστήρα</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Ρύθμιση μικροδιακόπτη</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Ημερομηνία &amp;&amp; ώρα</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Φωτεινότητα οθόνης</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ cloud</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Ενημερώσεις λογισμικού</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Λάθος κωδικός!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Θέλετε να ενεργοποιηθεί η εκτύπωση;</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Θέλετε να ενεργοποιηθούν τα σχόλια;</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Θέλετε να ενεργοποιηθεί η σάρωση κωδικών QR;</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Θέλετε να ενεργοποιηθεί η εξαγωγή δεδομένων στο LIMS;</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Θέλετε να ενεργοποιηθεί το ID δείγματος;</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Θέλετε να ενεργοποιηθεί το ID χειριστή;</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Θέλετε να ενεργοποιηθεί ο επωαστήρας;</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Θέλετε να ενεργοποιηθεί ο μικροδιακόπτης;</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Λειτουργία Μόνο ανάγνωση</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Μπορείτε πάντα να το αλλάξετε αργότερα στις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Όχι τώρα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Ενεργό: κατά το τεστ θα βλέπετε τις επιλογές &apos;Μόνο ανάγνωση&apos; και &apos;Επώαση και ανάγνωση&apos;</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Ανενεργό: κατά το τεστ θα βλέπετε μόνο την επιλογή &apos;Επώαση και ανάγνωση&apos;</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Σύνδεση στο Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Λάθος όνομα χρήστη ή κωδικός, δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Παράλειψη για τώρα</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Χωρίς δίκτυο</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Θέλετε σίγουρα να αποσυνδεθείτε;</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Θέλετε σίγουρα να παραλείψετε αυτό το βήμα;</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Η σύνδεση στο Internet εξασφαλίζει ότι η επιτραπέζια συσκευή ανάγνωσης είναι ενημερωμένη και ασφαλής. Μπορείτε πάντα να το αλλάξετε αργότερα στις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Ναι, παράλειψη</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Θέλω να συνδεθώ στο Internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Αν παραλείψετε τη σύνδεση, η συσκευή μένει χωρίς ασφάλεια. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Ναι, παράλειψη</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Εγκατάσταση τώρα</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Αναμονή...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Μια ενημέρωση λογισμικού μπορεί να διαγράψει τα δεδομένα της συσκευής. Δημιουργήστε πρώτα αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Αναζήτηση ενημέρωσης λογισμικού</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Αποκαταστήστε ξανά τη σύνδεση στο Internet</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Βρέθηκε νέα έκδοση, θέλετε να δείτε την ενημέρωση;</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Η συσκευή έχει ήδη το πιο πρόσφατο λογισμικό και δεν υπάρχει νεότερη έκδοση στο cloud.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Κακή σύνδεση δικτύου, λήξη χρόνου! Συνέχεια ή ακύρωση της λήψης;</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Η λήψη δεν ολοκληρώθηκε. Θέλετε να διακοπεί η λήψη;</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Ενημέρωση
ούτως ή άλλως</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Ενεργό</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Έλεγχος θερμοκρασίας</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Πληκτρολογήστε τη θερμοκρασία που δείχνει το εξωτερικό θερμόμετρο</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Μετρημένη θερμοκρασία</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Υπάρχει σφάλμα στην εισαγωγή, ελέγξτε!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Βεβαιωθείτε ότι η θερμοκρασία έχει σταθεροποιηθεί στο εξωτερικό θερμόμετρο πριν εισαγάγετε την ένδειξη. Μπορεί να χρειαστούν 1-2 λεπτά.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Όριο ολοκλήρ.</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Απόδοση θέρμανσης</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Ζώνη ελέγχου</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Αποτυχία αποστολής, στείλτε ξανά.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Ελήφθη</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Ημερομηνία:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Χρήστης:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID χειριστή:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID δείγμ.:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Αποστολή:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Σημείωση:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Αριθμός παρτίδας:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Συγκέντρωση:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Επισήμανση ως θετικός μάρτυρας</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Επανανάγνωση</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Μη συγχρονισμένο</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Συγχρονίστηκε</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Τεστ αρνητικό</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Τεστ θετικό</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Τεστ άκυρο</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Τεστ ασθενώς θετικό</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>2η επιβεβαιωτική εξέταση</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Νέο τεστ</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Επιβεβαιωτική εξέταση</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Επισήμανση ως</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Το τεστ δεν έχει αναπτυχθεί πλήρως και χρειάζεται επιπλέον επώαση. Τα αποτελέσματα θα εμφανιστούν σύντομα.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Το τεστ είναι άκυρο. Για περισσότερες οδηγίες, απευθυνθείτε στον υπεύθυνο.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Θέλετε σίγουρα να επιστρέψετε χωρίς να ολοκληρώσετε την επιβεβαίωση;</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Θέλετε σίγουρα να επισημάνετε το τεστ ως ένα από τα παρακάτω;</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Το αποτέλεσμα εκτυπώθηκε</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Ρύθμιση ημερομηνίας/ώρας</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Αποτυχία ρύθμισης ώρας συστήματος!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Ενημ. προγράμματος</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Ενημ. προγράμματος</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Ενημέρωση δικτύου</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Ενημέρωση εκκίνησης</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Επανεκκίνηση</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Ενημ. BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Ενημέρωση άξονα X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Ενημέρωση άξονα Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Ενημέρωση θερμ.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Δεν βρέθηκε στικάκι USB, συνδέστε ένα και δοκιμάστε ξανά...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Δεν βρέθηκε φάκελος Update...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Ενημέρωση BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Εγκατάσταση ενημέρωσης, μην απενεργοποιήσετε τη συσκευή!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Η ενημέρωση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Ενημέρωση BIN, περιμένετε...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Δεν βρέθηκε νέο πρόγραμμα!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Σφάλμα μορφής αρχείου BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Αποτυχία αντιγραφής νέου προγράμματος!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Ενημέρωση προγράμματος, περιμένετε...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Το πακέτο ενημέρωσης δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Αντιγραφή προγράμματος, περιμένετε...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Πρόγραμμα αντιγράφηκε</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Επανεκκινήστε τη συσκευή για ολοκλήρωση της ενημέρωσης...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Ενημέρωση οθόνης εκκίνησης, περιμένετε...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Ενημέρωση οθόνης εκκίνησης, περιμένετε...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Δεν βρέθηκε αρχείο οθόνης εκκίνησης!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Αποτυχία ενημέρωσης οθόνης εκκίνησης!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Η οθόνη εκκίνησης ενημερώθηκε!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Προετοιμασία επανεκκίνησης, περιμένετε...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Η πλακέτα δεν απάντησε στην ενημέρωση υλικολογισμικού.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Δεν βρέθηκε στικάκι USB, βεβαιωθείτε ότι είναι συνδεδεμένο και δοκιμάστε ξανά...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Δεν βρέθηκε φάκελος Update...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Το πακέτο ενημέρωσης δεν ταιριάζει!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Σφάλμα μορφής αρχείου BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Σφάλμα αντιγραφής αρχείου BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Το πακέτο δεν βρέθηκε. Ελέγξτε ότι το πακέτο tar είναι στον φάκελο Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Αποτυχία αντιγραφής νέου προγράμματος!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Θέλετε να γίνει τώρα επανεκκίνηση της συσκευής για ολοκλήρωση της ενημέρωσης;
Για να μη χαθούν δεδομένα, εξαγάγετε τις εγγραφές τεστ πριν από την επανεκκίνηση.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Ενημερώσεις λογισμικού</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Ενημέρωση USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Ενημέρωση δικτύου</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Εργοστ. επαναφορά</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Μια ενημέρωση λογισμικού μπορεί να διαγράψει τα δεδομένα της συσκευής. Δημιουργήστε πρώτα αντίγραφο ασφαλείας.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Ενημέρωση
ούτως ή άλλως</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Ενημέρωση προγράμματος, περιμένετε...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Χωρίς δίκτυο</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Εισαγάγετε τον κωδικό</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Λάθος κωδικός!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Αδυναμία επαναφοράς βάσης δεδομένων. Οι ρυθμίσεις επαναφέρθηκαν, οι εγγραφές τεστ διατηρήθηκαν.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Συνιστάται επαλήθευση</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Έναρξη επαλήθευσης</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Σε αυτό το στάδιο συνιστάται τεστ επαλήθευσης. Πριν από το τεστ, έχετε διαθέσιμα ένα θερμόμετρο και μια ταινία επαλήθευσης. Μπορείτε επίσης να προγραμματίσετε τεστ επαλήθευσης στις ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Εισαγάγετε τον κωδικό της σύνδεσης Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Γράψτε ένα σχόλιο για το αποτέλεσμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Στοιχεία τεστ</translation>
    </message>
</context>
</TS>
