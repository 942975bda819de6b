<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Yazılım sürümü:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC adresi:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC adresi:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Seri no. düzenle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Seri numarasını girin</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Yazılım sürümü:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Seri numarası:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Numune ID&apos;sini girin</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Bekleyen numuneler ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Eğri güncelleme</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Ağ</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Döner tabla kontrol kartı yedekleniyor, lütfen bekleyin!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Test kontrol kartı yedekleniyor, lütfen bekleyin!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Kanal kartı yedekleniyor, lütfen bekleyin!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Test kontrol kartı kurtarılıyor, lütfen bekleyin!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Döner tabla kontrol kartı geri yükleniyor, lütfen bekleyin!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Kanal kartı geri yükleniyor, lütfen bekleyin!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>İletişim hatası, test kontrol kartı parametre 1 yedeklemesi başarısız!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>İletişim hatası, test kontrol kartı parametre 2 yedeklemesi başarısız!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>İletişim hatası, test kontrol kartı parametre 1 kurtarması başarısız!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>İletişim hatası, test kontrol kartı parametre 2 kurtarması başarısız!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Döner tabla kartı
veri yedekleme</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Test kontrol kartı
veri yedekleme</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanal kartı
veri yedekleme</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Döner tabla kartı
veri kurtarma</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Test kontrol kartı
veri kurtarma</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanal kartı
veri kurtarma</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Test kontrol kartı yedeklensin mi?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Test kontrol kartı parametre 1 yedekleniyor…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Test kontrol kartı parametreleri geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Test kontrol kartı veri 1 kurtarma başlatılıyor…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Döner tabla kontrol kartı parametreleri geri yüklensin mi?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Kanal kartı parametreleri geri yüklensin mi?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Döner tabla kontrol kartı yedeklensin mi?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Kanal kartı değiştirilsin mi?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Dönen veriler JSON değil</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Zayıf ağ bağlantısı, bağlantı zaman aşımı</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Oturum açma hatası, hata mesajı:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Oturum açma hatası</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Bir oturum açma değeri satır sonu içeriyor</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Kullanıcı adı, şifre veya istemci ID çok uzun</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Test türleri alınamadı!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Dönen JSON veri biçimi hatası: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Tesis bilgisi alınamadı</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Güncelleme paketi doğrulanamadı, lütfen tekrar indirin!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Güncelleme paketi indirilemedi, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Dönen JSON veri biçimi hatası: id bir tam sayı değil</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Kullanıcı adı veya şifre Wi-Fi üzerinden oturum açmak için çok uzun. Her biri en fazla %1 karakter alır; aksanlı veya Latin dışı bir harf iki, bir Çince karakter üç sayılır.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>KK bilgisi: elle girin veya bir KK ID kartı içe aktarın!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Şerit sayısı:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Şerit:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>ID kartı içe aktar</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>KK</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>KK&apos;yı durdur</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>T/C&apos;ye göre</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>T&apos;ye göre</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>KK bilgisi:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C ref. konumu</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T ref. konumu</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C hedef</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C eşik (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>KK yöntemi:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Eşik (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>KK sonucu:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C değeri</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T değeri</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C değeri</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>KK yapılıyor...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>KK analitinin süresi doldu!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>KK bilgisi içe aktarıldı!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>KK bilgisi yok!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Lütfen şeridi sonuna kadar itin!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Tekli test yapılıyor!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Toplu test yapılıyor!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>KK başlat</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Lütfen önce KK yapın!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Şerit %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>KK başarılı</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>KK başarısız, lütfen üreticiye başvurun!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Başarısız: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Çıplak şerit</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kaset</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Aralık: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Eski kart</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Yeni kart</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kaset testi</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Şerit testi</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Geçersiz giriş, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Kaydedildi!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Değişiklikler kaydedilmedi. Yine de çıkılsın mı?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Varsayılan C/T konumları geri yüklensin mi?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Geri yüklendi!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n çizgi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n çizgi:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Ön ayar</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Gerçek</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C değeri</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Test ediliyor...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Test sonucu kaydedilemedi!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Test kontrol kartının tam parametre yedeği yok, kurtarma reddedildi!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN başlatılamadı!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>ID kartı içe aktarılamadı, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Parametre yedeklemesi başarısız, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Test kontrol kartı parametre 2 yedekleniyor…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametreler yedeklendi, kart değişimine geçebilirsiniz!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Gönderilen ve alınan veriler farklı, parametre 1 kurtarması başarısız!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Test kontrol kartı veri 2 kurtarma başlatılıyor…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Test kontrol kartı veri kurtarma tamamlandı!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>ID okunuyor: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Karta gönderilecek bellenim görüntüsü yok.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Bellenim görüntüsü %1 bayttan büyük.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Kart güncelleme sırasında yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Kart, %2 sayfalık bir görüntünün %1. sayfasını istedi.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Bellenim görüntüsünün %1. sayfası okunamıyor.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Kart flaş belleğini silemedi.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Kart bilinmeyen bir istek gönderdi (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Kart güncellemeyi %1 saniye içinde tamamlamadı.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Kart görüntünün %1. sayfasını tekrar tekrar istedi.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Tutarlılık</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT bölen</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Altın</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Floresan</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. frek.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Faz gecikmesi</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Örnekl. hızı</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Zaman çöz.</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kuantum nokta</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Lazer</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Motor hareketi</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Kod tarama gec.</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Şerit tarama gec.</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Gecikme ince ayar</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Tarama penceresi</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Işık kaynağı 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Işık kaynağı 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Örnek noktaları</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Kod hızı</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED gecikme</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>İç</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Dış</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Dahili lazer kodu</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Ayna 1D kod</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Ayna 2D kod</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Zaman çöz.
flor.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kuantum
nokta flor.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Parametreleri yaz</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Parametreleri oku</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Floresan kazancı</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Altın kazancı</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Flor. tutarlılık</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Altın tutarlılık</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Şerit %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Sinyal kazancı</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Parametreleri oku</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Parametreleri yaz</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Geçersiz giriş, lütfen kontrol edin!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT konum</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT gerçek konum</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT değeri</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analit</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatör ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Lot numarası</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Alt analit</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Kons.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Dışa aktarılıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Tesis</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatör ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Test türü</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Genel sonuç</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Madde</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Sonuç</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Oran</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Madde</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Sonuç</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Oran</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Madde</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Sonuç</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Oran</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Madde</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Sonuç</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Oran</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Madde</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Sonuç</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Oran</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Değer</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_GerçekKonum</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_GerçekKonum</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_GerçekKonum</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_GerçekKonum</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_GerçekKonum</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_GerçekKonum</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Zayıf pozitif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Okuyucu seri no.</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Okuyucu yazılım sürümü</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Test aralığı</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Okuma</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Çizgi yoğunluğu</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Yaşlandırma</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Ön ayar kons.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Eğri</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Veri dışa aktar</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Otomatik test</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Buluta yükle</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>LIS&apos;e yükle</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Otomatik numune ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Kullanıcı işlevleri</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Cihaz işlevleri</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kart konum kontrolü</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratuvar modu</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kaydedilemedi</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>İnkübasyon ısıtma</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Dahili QR kod modu</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>ID çok uzun. En fazla %1 karakter sığar; Çince, Yunanca veya Kiril bir karakter iki karakterin yerini kaplar.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Kaydın saklayamadığı karakterler: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Karakter oluşturmayan baytlar: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Kontrol karakterleri (görünmez): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Konsantrasyon kazancı</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Geçersiz biçim, lütfen tekrar girin!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Tüm analit kazançları varsayılana sıfırlansın mı?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Tüm lot kazançları varsayılana sıfırlansın mı?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Tüm analit referans aralıkları varsayılana sıfırlansın mı?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Not: kazancı düzenlemek için listeye dokunun</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Yapılandırmayı al</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analit no.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kod lotu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analit adı</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reaktif lotu</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Not: referans aralığını düzenlemek için listeye dokunun</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Yeni eğri okunuyor, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>At</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analit no.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Kod lotu</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analit adı</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reaktif lotu</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Son kullanma</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Lütfen bir analit seçin!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Veri depolama hatası. Fabrika ayarlarına sıfırlama gerekli ve tüm veriler silinecek. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Dil içe aktarıldı, güncellemeyi tamamlamak için yeniden başlatın!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaset çıkarıldı, lütfen testi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Hazır, testi başlatın!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Tekli test</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analitler</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Toplu test</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Yükleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Sıcaklık eğrisi</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Flash bellek hatası</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Kanal parametresi depolama hatası</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Bir algılama parçası arızalı, lütfen servise başvurun</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kanal verisi sağlama toplamı hatalı, yapılandırma hatası</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanal 1788 üreticisiyle eşleşmiyor</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Kanal parametre değeri hatası</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Motor hatası</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sıcaklık sensörü arızalı!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Örnekleme komutu zaman aşımı</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Cihaz hatası</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>ID kartı yok!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Veri yok!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>İçe aktarma başarısız!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analit: %1  Lot: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN iletişim hatası: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Isıtma modülü arızalı!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analit %1-%2 içe aktarıldı
 Analit: %3  Lot: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Kurulum art arda %1 başlatmada başarısız oldu.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>%1 kart bellenimi yüklenmedi: %2 Dosya kenara ayrıldı ve tekrar yüklenmeyecek.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Dosya %1 bayt, kart bellenimi ise %2 ile %3 bayt arasındadır.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>%1 kart bellenimi yüklenmedi: %2 Dosya silindi.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Dil değişikliği yeniden başlatma gerektirir. Devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Şifreyi hatırla</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Otomatik giriş</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Kullanıcı adı veya şifre yanlış!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Mekanizma ile iletişim başarısız, lütfen cihazı kontrol edin!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID kartı</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Tarama konumu</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Dokunma</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Kimlik oku</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Nokta ortalama</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Konum anahtarı</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Yük testi</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN gönderimi başarısız</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>ID yazılıyor: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID kartı hatası: ID kartı algılanmadı</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID kartı hatası: veri yok</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID kartı okuma/yazma tamam</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID kartı okuma/yazma hatası</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Güncellemeyi tamamlamak için cihaz şimdi yeniden başlatılsın mı?
Veri kaybını önlemek için yeniden başlatmadan önce test kayıtlarınızı dışa aktarın.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lütfen test kitindeki QR kodu tarayarak yeni bir test türü ekleyin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Ağ ayarları</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC IP adresi</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC portu</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Bağlantı başarısız!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Sürüm indirme URL&apos;si alınamadı!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Sürüm güncelleme bilgisi alınamadı</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Okuyucu lensi kirli, lütfen yöneticinize başvurun!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Test doğru takılmamış veya okuyucu lensi kirli. Testi yeniden takın; mesaj yine çıkarsa yöneticinize başvurun!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS ayarları</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS portu</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Seri</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Uzak IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Uzak port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS protokolü</translation>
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
        <translation>Her testten sonra LIS&apos;e yükle</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC yazılımı</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Kimlik kartı</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Test eden</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Yazdırma zamanı</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Numune türü</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Kurum</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Kimlik no.</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Lot no.</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Alım zamanı</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. aralığı</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Çıktı içeriği</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Yazıcı portu açık değil: hiçbir şey yazdırılmadı.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Yazıcı çıktının tamamını almadı.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Tarih/Saat: </translation>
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
        <translation>Doğrulama: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Sıcaklık: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 çizgi</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 çizgi</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 çizgi</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 çizgi</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Test türü: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Test raporu</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C hedef</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C eşik (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Eşik (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Ölçülen</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>KK zamanı</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>KK sonucu</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Ön ayar</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Gerçek</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T değeri</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T hedef</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T eşik (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C değeri</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C hedef</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C eşik (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Önceki kayıt yok</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Önceki kayıt okunamadı</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Sonraki kayıt yok</translation>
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
        <translation>1. teyit</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. teyit</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Reddedildi</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Pozitif kontrol</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Hayvan kontrolü</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Zayıf pozitif</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB bellek bulunamadı!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Test türleri alınamadı</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Referans aralığı</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Ürün no. (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Kart 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Kart 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Kart 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Kart 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Kart 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Numune türü</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Sonuç %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Not: birden fazla aralığı noktalı virgülle (;) ayırın</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Yanlış analit numarası!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Kaydedilemedi</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Varsayılan referans aralıkları geri yüklensin mi?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Geri yükleme başarısız</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Kimlik no.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Numune ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Yaş:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Kaydedildi</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>A</translation>
    </message>
    <message>
        <source>天</source>
        <translation>G</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Kimlik kartını oku</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Analit bilgisi</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Numune ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Kimlik no.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Cinsiyet:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Yaş:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Test eden:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>%1 silinsin mi?</translation>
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
        <translation>%1 analiti, %2 lotu için veri yok</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>İşlevler</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Moddan çık</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Yönetici şifresini girin</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Yanlış şifre, lütfen tekrar girin!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Fabrika modu</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Sistem saati</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Ağ</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Not: cihaz yalnızca ısıtabilir. Ortam sıcaklığının altındaki bir hedef doğru şekilde korunamaz!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Geçerli hedef (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Telafi</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Hedef sıcaklık aralık dışında</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Sıcaklık ayarlandı</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>M</source>
        <translation>A</translation>
    </message>
    <message>
        <source>D</source>
        <translation>G</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Sistem saati ayarlanamadı!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T konum</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Günlüğü aktar</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Fabrika ayarları geri yüklensin mi?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>logbak.txt kopyalanamadı!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>log.txt kopyalanamadı!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopyalama tamamlandı!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Donanım yazılımı kaydedilemedi, lütfen tekrar indirin!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Yeni donanım yazılımı indirildi. Güncellemeyi tamamlamak için cihaz şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Donanım yazılımı indirildi, güncelleme şimdi yüklensin mi? Kurulum tamamlandıktan sonra cihaz otomatik olarak yeniden başlayacak.</translation>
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
        <translation>WLAN ayarları</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Geçerli WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Kullanılabilir WLAN&apos;lar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Bağlanıyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Bağlan:</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>%1 şifresi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Yanlış şifre!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Bağlanılıyor: </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Daha parlak</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Daha koyu</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Parlaklık: seviye %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Çalıştırılacak testi seçin</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Yeni eğri oku</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analit seçilemedi</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>İnternete nasıl bağlanmak istersiniz?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Ethernet kablosuyla bağlan</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Şimdilik atla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Dışa aktarma yöntemini seçin</translation>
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
        <translation>İptal</translation>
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
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Geri sil</translation>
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
        <translation>Kapat</translation>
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
        <translation>Kapat</translation>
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
        <translation>Tamam</translation>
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
        <translation>Tarih/Saat</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Senkronize:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Test sonuçları</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Sayfa yukarı</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Sayfa aşağı</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Zayıf pozitif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Veri dışa aktarma tamamlandı!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Veri dışa aktarma hatası!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Aktarılacak verileri seçin</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Tüm veriler</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Veri seç</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Veri yok!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Yanlış şifre!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Kaydı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Kayıt silindi!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Kayıt silinemedi!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Test kayıtları</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test çalıştır</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Şimdi oturum aç </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Bu aşamada bir doğrulama testi önerilir. Testi çalıştırmadan önce bir termometre ve doğrulama şeridi hazır bulundurun. Doğrulama testlerini ayarlardan başlatabilirsiniz.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Yanlış şifre!</translation>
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
        <translation>Yanıt zaman aşımına uğradı, lütfen tekrar deneyin!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>İstek başarısız, hata mesajı:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Arayüz iletişim hatası</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Dönen veriler JSON değil</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Dönen JSON veri biçimi hatası</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token bir dize değil</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Dönen JSON veri biçimi hatası: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Dönen JSON veri biçimi hatası: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Dönen JSON veri biçimi hatası: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Dönen JSON veri biçimi hatası: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Dönen JSON veri biçimi hatası!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Dönen JSON veri biçimi hatası: id bir tam sayı değil</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Dönen JSON veri biçimi hatası: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Oturum açma hatası, hata mesajı:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Oturum açma hatası</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Kullanıcı bilgisi alınırken hata, hata mesajı:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Kullanıcı bilgisi alınamadı</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Test türleri alınamadı, hata mesajı:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Test türleri alınamadı</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Dönen JSON veri biçimi hatası: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Tesis analitleri kaydedilmedi</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Tesis bilgisi alınamadı, hata mesajı:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Tesis bilgisi alınamadı</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Sürüm güncelleme bilgisi alınamadı, hata mesajı:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Lütfen ağ kablosunu takıp tekrar deneyin</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Ağ bağlantısı başarısız!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>yanıt %1 bayttan büyük</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>sunucu %1 %2 yanıtını verdi</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>yanıtın başlığı %1 bayttan uzun</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>yanıt geçerli HTTP değil</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>adres bir http veya https adresi değil</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>yanıtın uzunluğu belirtilmemiş</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>yanıt kodlanmış (%1) ve okunamıyor</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Satır %1 içe aktarılmadı (numune ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Ad çok uzun. En fazla %1 karakter sığar; Çince, Yunanca veya Kiril bir karakter iki karakterin yerini kaplar.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Okuma satır %1 konumunda durdu: %2 hücresi boş veya metin içermiyor. Ne bu satır ne de altındaki satırlar okundu.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Satır %1 altındaki satırlar okunmadı: bir seferde en fazla %2 satır numune bilgisi okunur.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Kimlik numarası çok uzun. En fazla %1 karakter sığar; Çince, Yunanca veya Kiril bir karakter iki karakterin yerini kaplar.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>İnkübasyon uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Test yapılmadığında ısıtmayı otomatik olarak durdur</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 saat</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 saat</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 saat</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 saat</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 saat</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 saat</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 saat</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 saat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>İnkübasyon başlangıç saati</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>İnkübatörün her gün ısıtmaya başlayacağı saati seçin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Saat ekle</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>İnkübatör ayarı</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>İnkübasyon başlangıç saati</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>İnkübasyon uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Yalnızca okuma işlevi ayarı</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Termometreyi kılavuzda belirtildiği gibi kaset inkübasyon alanına yerleştirin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Isıtma modülü arızalı!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sıcaklık sensörü arızalı!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Cihaz hedef sıcaklığa ısınıyor, lütfen biraz bekleyip daha sonra tekrar deneyin!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Lütfen termometreyi çıkarın ve doğrulama şeridini takın</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>İnternet bağlantınız doğrulanıyor</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Okuyucu bulutla senkronize ediliyor</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Buluttan test türleri alınıyor</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>İndiriliyor, lütfen bekleyin</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Bunu pozitif kontrol olarak işaretlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Pozitif kontrol olarak işaretle</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Hayvan kontrolü olarak işaretle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Ağ ayarlarını yalnızca yetkili personel değiştirmelidir</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>IP adresini otomatik al</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Cihaz IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Varsayılan ağ geçidi</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Sunucu portu</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Lütfen sayfa numarasını girin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Girişte hata var, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Sayfa aralığı yanlış girildi!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Test türünü seçin</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 çizgi</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 çizgi</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 çizgi</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 çizgi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Senkronize:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Doğrulama geçmişi</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Sayfa yukarı</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Sayfa aşağı</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/Saat</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Test aralığı</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Okuma</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Veri dışa aktarma tamamlandı!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Veri dışa aktarma hatası!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Veri yok!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Lütfen termometreyi çıkarın ve 5 çizgili standart kaseti takın</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Testi başlat</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Lütfen 5 çizgili standart kaseti takın</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Doğrulama testi yapılıyor!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motor hatası, lütfen yeniden başlatın!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Lütfen testi doğru takın!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Doğrulama testi sonuçları</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Başarılı bir doğrulama testi için sıcaklık ve doğrulama gerekli sınırlar içinde olmalıdır. &#x2028;&#x2028;Okuyucu her test çizgisi için 1,0&#xa0;±&#xa0;0,1 oran aralığında, sıcaklık ise ±&#xa0;2,0 derece içinde olmalıdır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Yorum ekle</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Doğrulama testi sonuçları</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Başarısız doğrulama, inkübatörün veya tarayıcının teknik özelliklere uygun çalışmadığını gösterir. Lütfen amirinize başvurun.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Başarılı doğrulama, inkübatörün ve tarayıcının teknik özelliklere uygun çalıştığını doğrular.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Tarih ve saat:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Yükleme:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Sıcaklık:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Okuma:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Sonucu yazdır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT konum</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT gerçek konum</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT değeri</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C değeri</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Doğrulama başarılı</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Doğrulama başarısız</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 çizgi</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 çizgi</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 çizgi</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 çizgi</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Senkronize</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Senkronize değil</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Teste hazır</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>İnkübe et ve oku</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Yalnızca oku</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatör ID:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Numune ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>İnkübe et ve oku</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Testi başlat</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Yeniden okumaya hazır</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Test şeridini düzeltin ve testi yeniden okuyun</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Oku</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Teyit testine hazır</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>İkinci teyit testine hazır</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Yeni inkübe edilmiş numune hazırlayın</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Yeni numune hazırlayın</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Sütü kasete uygulayın ve kaseti okuyucuya tamamen takın</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motor hatası, lütfen yeniden başlatın!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Toplu test yapılıyor!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Isıtma modülü arızalı!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sıcaklık sensörü arızalı!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Sıcaklık kontrolü açık değil, açılsın mı?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR kod taranıyor</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR kod okunamıyor. Kaseti okuyucuya tamamen taktığınızdan emin olun.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasetteki QR kod daha önce kullanılmış. Yeni bir kaset takın.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Seçilen test türü kasetteki QR kodla eşleşmiyor.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Lütfen testi doğru takın!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Teyit testi çalıştır</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>İkinci teyit testi çalıştır</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Yeni test çalıştır</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Takılan kaset daha önce inkübe edilmiş. Lütfen yalnızca testi okuyarak devam edin.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>İnkübasyon %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kaset çıkarıldı, lütfen testi yeniden başlatın.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Test ediliyor!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Test iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Hedef sıcaklık: %1, hedef sıcaklığa ulaşılmadı, lütfen bekleyin...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR kod taranıyor</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Şimdilik atla</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Devam etmek için lütfen QR kodu tarayın</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Devam etmek için yeni inkübe edilen </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>numunenin QR kodunu tarayın</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR kod zaten tarandı</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analit eşleşmiyor!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>QR kod taranıyor</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR kod okunamıyor. Kaseti okuyucuya tamamen taktığınızdan emin olun.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasetteki QR kod daha önce kullanılmış. Yeni bir kaset takın.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Seçilen test türü kasetteki QR kodla eşleşmiyor.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Sütü kasete uygulayın&#x2028;ve kaseti okuyucuya tamamen takın</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Operatör ID&apos;nizi tarayın veya elle girin</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Test bilgilerini tarayın veya elle girin</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operatör ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Numune ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Doğrulama testi planla</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Her doğrulama arasında yapmak istediğiniz test sayısını girin</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Test sayısı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Doğrulamayı şimdi başlat</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Doğrulama geçmişi</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Girişte hata var, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Test sayısı sıfır veya daha az olamaz!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Başarıyla kaydedildi!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Ayda en az bir kez doğrulama testi önerilir. Testi çalıştırmadan önce bir termometre ve standart kaset hazır bulundurun.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Ekran parlaklığı</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Daha az parlak</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Daha parlak</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Ekran parlaklığı değiştirilemedi.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Veri seç</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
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
        <translation>Lot seçin</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Lot numarası:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analit seçilemedi</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Lütfen bir tarih seçin</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>tarih:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Test varyantlarınızı seçin</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Seçiminizi daha sonra her zaman düzenleyebilirsiniz</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Yeni test türü ekle</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 başarıyla içe aktarıldı</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>İçe aktarma başarısız!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR kod biçimi hatası!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 zaten mevcut</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>%1 içe aktarma hatası!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Kullanılabilir test türleri alınıyor!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lütfen test kitindeki QR kodu tarayarak yeni bir test türü ekleyin.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portekizce</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakça</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Fince</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litvanca</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonca</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Macarca</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romence</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovence</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Arnavutça</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraynaca</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Hırvatça</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sırpça</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarca</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonca</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>İsviçre Almancası</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Tercih ettiğiniz dili seçin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Dilleri USB&apos;den güncelle</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Dil değişikliği yeniden başlatma gerektirir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Dil paketi dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Dil paketi içe aktarma hatası!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Dil içe aktarıldı, güncellemeyi tamamlamak için yeniden başlatın!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Numune türünü seçin</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Lütfen önce yeni bir test tamamlayın</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Bir Wi-Fi bağlantısı seçin.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Bağlanıyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Bağlan:</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>%1 için Wi-Fi şifresi</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Geçersiz şifre!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Bağlanılıyor: </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi bağlantısı başarısız, lütfen şifreyi kontrol edin</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi şifresi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Yanlış şifre!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Bağlanılıyor: </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Dil seçin</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Test türlerini seçin</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Doğrulama testi</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>İnternete bağlan</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Yazıcı ayarı</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR kod ayarı</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Yorum ayarı</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Numune ID ayarı</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Operatör ID ayarı</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>İnkübatör ayarı</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikro anahtar ayarı</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Tarih &amp;&amp; Saat</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Ekran parlaklığı</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ bulut</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Yanlış şifre!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Yazdırma etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Yorum ekleme etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>QR kod tarama etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>LIMS&apos;e veri aktarımı etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Numune ID etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Operatör ID etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>İnkübatör etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Mikro anahtar etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Yalnızca okuma işlevi ayarı</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Bunu daha sonra ayarlardan her zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Açık: Testte &apos;Yalnızca oku&apos; ve &apos;İnkübe et ve oku&apos; seçeneklerini görürsünüz</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Kapalı: Test sırasında yalnızca &apos;İnkübe et ve oku&apos; seçeneğini görürsünüz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Vellumix™ buluta oturum açın</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Kullanıcı adı veya şifre yanlış, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Şimdilik atla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Oturumu kapatmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Bu adımı atlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>İnternet bağlantısı, masaüstü okuyucunun güncel ve güvenli kalmasını sağlar. Bunu daha sonra ayarlardan her zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Evet, şimdilik atla</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>İnternete bağlanayım</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Oturum açmayı atlarsanız okuyucu güvenliksiz kalır. Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Evet, atla</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Şimdi yükle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Bekleniyor...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Yazılım güncellemesi okuyucudaki verileri silebilir. Lütfen önce verilerinizi yedekleyin.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Yeni yazılım güncellemesi aranıyor</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Lütfen internet bağlantısını yeniden kurun</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Yeni bir sürüm bulundu, güncellemeyi görüntülemek ister misiniz?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Cihazda en son yazılım zaten yüklü ve bulutta daha yeni bir sürüm yok.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Zayıf ağ bağlantısı, zaman aşımı! İndirmeye devam edilsin mi, iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>İndirme tamamlanmadı. İndirme durdurulsun mu?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Yine de
güncelle</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Açık</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Sıcaklık kontrolü</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Harici termometrede görüntülenen sıcaklığı elle girin</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Ölçülen sıcaklık</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Girişte hata var, lütfen kontrol edin!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Görüntülenen sıcaklığı girmeden önce harici termometredeki sıcaklığın sabitlendiğinden emin olun. Bu 1-2 dakika sürebilir.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Verileri temizle</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>İntegral sınırı</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Isıtma verimi</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Kontrol bandı</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Gönderim başarısız, lütfen tekrar gönderin.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Alındı</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Yorum ekle</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Tarih ve saat:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operatör ID:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Numune ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Yükleme:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Lot numarası:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Konsantrasyon:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Pozitif kontrol olarak işaretle</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Testi yeniden oku</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Senkronize değil</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Senkronize</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test negatif</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test pozitif</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test geçersiz</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test zayıf pozitif</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>İkinci teyit testi çalıştır</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Sonucu yazdır</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Yeni test çalıştır</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Teyit testi çalıştır</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Olarak işaretle</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Test tam gelişmedi ve ek inkübasyon gerekiyor. Sonuçlar kısa süre içinde gösterilecek.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Test geçersiz. Daha fazla bilgi için yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Teyit akışını bitirmeden geri dönmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Testi aşağıdakilerden biri olarak işaretlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Sonuç yazdırıldı</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Tarih ve saat ayarı</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Sistem saati ayarlanamadı!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Program güncelleme</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Programı güncelle</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Ağ güncelleme</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Açılış ekranı</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>BIN güncelle</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>X eksenini güncelle</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Y eksenini güncelle</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Sıcaklık güncelle</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB bellek bulunamadı, lütfen takıp tekrar deneyin...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Update klasörü bulunamadı...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>BIN güncelleme: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Güncelleme yükleniyor, lütfen cihazı kapatmayın!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Güncelleme tamamlandı!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>BIN güncelleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Yeni program bulunamadı!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN dosya biçimi hatası!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Yeni program kopyalanamadı!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Program güncelleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Güncelleme paketi eşleşmiyor!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Program kopyalanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program kopyalandı</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Güncellemeyi tamamlamak için lütfen cihazı yeniden başlatın...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Açılış ekranı güncelleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Açılış ekranı güncelleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Açılış ekranı dosyası bulunamadı!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Açılış ekranı güncellenemedi!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Açılış ekranı güncellendi!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Yeniden başlatmaya hazırlanıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Kart bellenim güncellemesine yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB bellek bulunamadı, lütfen USB belleğin takılı olduğundan emin olup tekrar deneyin...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Update klasörü bulunamadı...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Güncelleme paketi eşleşmiyor!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN dosya biçimi hatası!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>BIN dosyası kopyalama hatası!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paket bulunamadı. Lütfen tar paketinin Update klasöründe olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Yeni program kopyalanamadı!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Güncellemeyi tamamlamak için cihaz şimdi yeniden başlatılsın mı?
Veri kaybını önlemek için yeniden başlatmadan önce test kayıtlarınızı dışa aktarın.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB güncelleme</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Ağ güncelleme</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabrika ayarları</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Yazılım güncellemesi okuyucudaki verileri silebilir. Lütfen önce verilerinizi yedekleyin.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Yine de
güncelle</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Program güncelleniyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ağ yok</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Yanlış şifre!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Veritabanı sıfırlanamadı. Ayarlar sıfırlandı, test kayıtları korundu.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Doğrulama önerilir</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Doğrulamayı şimdi başlat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Bu aşamada bir doğrulama testi önerilir. Testi çalıştırmadan önce bir termometre ve doğrulama şeridi hazır bulundurun. Doğrulama testlerini ayarlardan da planlayabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Wi-Fi bağlantısının şifresini girin</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Sonucunuz için bir yorum yazın</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testle ilgili bilgiler</translation>
    </message>
</context>
</TS>
