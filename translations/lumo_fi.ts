<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Ohjelmistoversio:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Sarjanumero:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC -osoite:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC -osoite:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Muokkaa sarjanroa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Syötä sarjanumero</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Ohjelmistoversio:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Sarjanumero:</translation>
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
        <translation>Syötä näytteen tunnus</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Odottavat näytteet ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Käyrän päivitys</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Verkko</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Kääntöpöydän ohjainlevyä varmuuskopioidaan, odota!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Testin ohjainlevyä varmuuskopioidaan, odota!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Kanavalevyä varmuuskopioidaan, odota!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Testin ohjainlevyä palautetaan, odota!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Kääntöpöydän ohjainlevyä palautetaan, odota!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Kanavalevyä palautetaan, odota!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Tiedonsiirtovirhe, testin ohjainlevyn parametrin 1 varmuuskopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Tiedonsiirtovirhe, testin ohjainlevyn parametrin 2 varmuuskopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Tiedonsiirtovirhe, testin ohjainlevyn parametrin 1 palautus epäonnistui!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Tiedonsiirtovirhe, testin ohjainlevyn parametrin 2 palautus epäonnistui!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Kääntöpöytälevy
tietojen varmuuskopio</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Testin ohjainlevy
tietojen varmuuskopio</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Kanavalevy
tietojen varmuuskopio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Kääntöpöytälevy
tietojen palautus</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Testin ohjainlevy
tietojen palautus</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Kanavalevy
tietojen palautus</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Varmuuskopioidaanko testin ohjainlevy?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Testin ohjainlevyn parametria 1 varmuuskopioidaan…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Palautetaanko testin ohjainlevyn parametrit?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Testin ohjainlevyn tietojen 1 palautus alkaa…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Palautetaanko kääntöpöydän ohjainlevyn parametrit?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Palautetaanko kanavalevyn parametrit?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Varmuuskopioidaanko kääntöpöydän ohjainlevy?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Vaihdetaanko kanavalevy?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Palautetut tiedot eivät ole JSON-muodossa</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Heikko verkkoyhteys, yhteyden aikakatkaisu</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Kirjautumisvirhe, virheilmoitus:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Kirjautumisvirhe</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Kirjautumisarvossa on rivinvaihto</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Käyttäjänimi, salasana tai asiakastunnus on liian pitkä</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Virhe testityyppien haussa!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Virhe toimipaikan tietojen haussa</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Päivityspaketin tarkistus epäonnistui, lataa uudelleen!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Päivityspaketin lataus epäonnistui, yritä uudelleen</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: id ei ole kokonaisluku</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Käyttäjänimi tai salasana on liian pitkä Wi-Fi-kirjautumiseen. Kumpaankin mahtuu enintään %1 merkkiä; tarkkeellinen tai muu kuin latinalainen kirjain lasketaan kahdeksi, kiinalainen merkki kolmeksi.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QC-tiedot: syötä käsin tai tuo QC-ID-kortti!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Liuskoja:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Liuska:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Tuo ID-kortti</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Lopeta QC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Tietueet</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>T/C:n mukaan</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>T:n mukaan</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>QC-tiedot:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C:n viitesijainti</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T:n viitesijainti</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C-tavoite</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C-kynnys (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QC-menetelmä:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Kynnys (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QC-tulos:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C-arvo</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-arvo</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-arvo</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QC käynnissä...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>QC-analyytti on vanhentunut!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QC-tiedot tuotu!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Ei QC-tietoja!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Työnnä liuska pohjaan asti!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Yksittäinen testi on käynnissä!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Sarjatesti on käynnissä!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Aloita QC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Suorita ensin QC!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Liuska %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QC hyväksytty</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QC hylätty, ota yhteys valmistajaan!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Hylätty: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Paljas liuska</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Kasetti</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Alue: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Vanha kortti</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Uusi kortti</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Kasettitesti</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Liuskatesti</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Virheellinen syöte, tarkista!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Tallennettu!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Muutoksia ei ole tallennettu. Poistutaanko silti?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Palautetaanko oletusarvoiset C/T-sijainnit?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Palautettu!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n viiva</numerusform>
            <numerusform>%n viivaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n viiva:</numerusform>
            <numerusform>%n viivaa:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Esiasetettu</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Todellinen</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-arvo</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testataan...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Testituloksen tallennus epäonnistui!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Testin ohjainlevyn parametreista ei ole täydellistä varmuuskopiota, palautus estetty!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN-alustus epäonnistui!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>ID-kortin tuonti epäonnistui, yritä uudelleen!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Parametrien varmuuskopiointi epäonnistui, yritä uudelleen!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Testin ohjainlevyn parametria 2 varmuuskopioidaan…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parametrit varmuuskopioitu, jatka levyn vaihtoa!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Lähetetyt ja vastaanotetut tiedot eroavat, parametrin 1 palautus epäonnistui!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Testin ohjainlevyn tietojen 2 palautus alkaa…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Testin ohjainlevyn tiedot palautettu!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Luetaan ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Piirilevylle lähetettävää laiteohjelmistokuvaa ei ole.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>Laiteohjelmistokuva on suurempi kuin %1 tavua.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>Piirilevy lakkasi vastaamasta päivityksen aikana.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>Piirilevy pyysi sivua %1 kuvasta, jossa on %2 sivua.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Laiteohjelmistokuvan sivua %1 ei voi lukea.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>Piirilevy ei voinut tyhjentää flash-muistiaan.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>Piirilevy lähetti tuntemattoman pyynnön (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>Piirilevy ei saanut päivitystä valmiiksi %1 sekunnissa.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>Piirilevy pyysi kuvan sivua %1 yhä uudelleen.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Yhtenäisyys</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT-jakaja</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Kulta</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluoresenssi</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. taajuus</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Vaiheviive</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Taajuus</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Aikaerotteinen</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Kvanttipiste</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Moottorin liike</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Koodin lukuviive</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Liuskan lukuviive</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Viiveen hienosäätö</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Lukuikkuna</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Valonlähde 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Valonlähde 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Kanava</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Näytepisteet</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Valmistaja</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Koodin taajuus</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED-viive</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Sisä</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Ulko</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Levy</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Liuska</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Sisäinen laserkoodi</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Peilin 1D-koodi</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Peilin 2D-koodi</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Aikaerott.
fluor.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Kvanttipistefluor.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Kirjoita
parametrit</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Lue parametrit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Poistu</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluoresenssivahvistus</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Kultavahvistus</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluor. yhtenäisyys</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Kullan yhtenäisyys</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Liuska %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signaalin vahvistus</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Lue parametrit</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Kirjoita parametrit</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Poistu</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Virheellinen syöte, tarkista!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT-sijainti</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT tod. sijainti</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-arvo</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Näytteen tunnus</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analyytti</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Suorittajan tunnus</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Eränumero</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Aliarvo</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Pit.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Mitätön</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Viedään tietoja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Toimipaikka</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Suorittajan tunnus</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Näytteen tunnus</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Aika&amp;Päivämäärä</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Merkintä</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Testityyppi</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Kokonaistulos</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Aine</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Tulos</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Suhde</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Aine</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Tulos</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Suhde</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Aine</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Tulos</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Suhde</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Aine</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Tulos</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Suhde</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Aine</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Tulos</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Suhde</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Arvo</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_TodSij</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_TodSij</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_TodSij</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_TodSij</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_TodSij</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_TodSij</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Heikosti positiivinen</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Mitätön</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Lukulaitteen sarjanro</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Lukulaitteen ohjelmistoversio</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testiväli</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lukema</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Viivan intensiteetti</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rasitusajo</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Esias. pitoisuus</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Käyrä</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Vie tiedot</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Automaattitesti</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Lähetä pilveen</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Lähetä LIS:iin</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Autom. näytetunnus</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Käyttäjän toiminnot</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Laitteen toiminnot</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Kortin asennon tarkistus</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratoriotila</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Asiakasnro</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Inkuboinnin lämmitys</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Sisäinen QR-koodi -tila</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Tunnus on liian pitkä. Siihen mahtuu enintään %1 merkkiä; kiinalainen, kreikkalainen tai kyrillinen merkki vie kahden merkin tilan.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Merkit, joita tietue ei voi tallentaa: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Tavut, jotka eivät muodosta merkkiä: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Ohjausmerkit (eivät näy): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Pitoisuusvahvistus</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Liuska</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Virheellinen muoto, syötä uudelleen!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Tallennettu</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Palautetaanko kaikkien analyyttien vahvistukset oletuksiin?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Palautetaanko kaikkien erien vahvistukset oletuksiin?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Palautetaanko kaikkien analyyttien viitearvoalueet oletuksiin?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Huom: muokkaa vahvistusta napauttamalla luetteloa</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Tuo asetukset</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analyytin nro</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Koodierä</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analyytin nimi</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagenssierä</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Huom: muokkaa viitearvoaluetta napauttamalla luetteloa</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Luetaan uutta käyrää, odota...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nro</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Analyytin nro</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Koodierä</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Analyytin nimi</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagenssierä</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Viim. käyttöpv</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Valitse analyytti!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Tietojen tallennusvirhe. Tehdasasetusten palautus tarvitaan, ja kaikki tiedot menetetään. Jatketaanko?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Kieli tuotu, viimeistele päivitys käynnistämällä uudelleen!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kasetti poistettiin, aloita testi uudelleen.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Valmis, aloita testi!</translation>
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
        <translation>Yksittäistesti</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analyytit</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Sarjatesti</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Asennetaan, odota...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Lämpötilakäyrä</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Flash-muistin virhe</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Kanavaparametrien tallennusvirhe</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Mittausosa on viallinen, ota yhteys huoltoon</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Kanavan tietojen tarkistussumma virheellinen, kokoonpanovirhe</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Kanava ei vastaa valmistajaa 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Kanavaparametrin arvovirhe</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Moottorivirhe</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Lämpötila-anturi viallinen!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Mittauskomennon aikakatkaisu</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Laitevirhe</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Ei ID-korttia!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ei tietoja!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Tuonti epäonnistui!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analyytti: %1  Erä: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN-tiedonsiirtovirhe: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Lämmitysmoduuli on viallinen!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analyytti %1-%2 tuotu
 Analyytti: %3  Erä: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Asennus epäonnistui %1 peräkkäisellä käynnistyksellä.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Piirilevyn laiteohjelmistoa %1 ei asennettu: %2 Se siirrettiin sivuun eikä sitä asenneta uudelleen.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Sen koko on %1 tavua, ja piirilevyn laiteohjelmiston koko on %2–%3 tavua.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Piirilevyn laiteohjelmistoa %1 ei asennettu: %2 Se poistettiin.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Kielen vaihto vaatii uudelleenkäynnistyksen. Jatketaanko?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Muista salasana</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Autom. kirjautuminen</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Kirjaudu</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Väärä käyttäjänimi tai salasana!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Yhteys mekanismiin epäonnistui, tarkista laite!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID-kortti</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Tulostin</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Lämpö</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Lukusijainti</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Kosketus</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Lue henkilö-
kortti</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Pisteen keskitys</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Asentokytkin</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Poistu</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Kuormitustesti</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN-lähetys epäonnistui</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Kirjoitetaan ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID-korttivirhe: ID-korttia ei havaittu</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID-korttivirhe: ei tietoja</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID-kortin luku/kirjoitus OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID-kortin luku-/kirjoitusvirhe</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Haluatko käynnistää laitteen uudelleen nyt päivityksen viimeistelemiseksi?
Vie testitietueet ennen uudelleenkäynnistystä, jotta tietoja ei menetetä.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lisää uusi testityyppi skannaamalla testipakkauksen sisällä oleva QR-koodi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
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
        <translation>Verkkoasetukset</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Katkaise</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC:n IP-osoite</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC:n portti</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Yhteys epäonnistui!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Ei verkkoa</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Virhe version latausosoitteen haussa!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Päivitystietojen haku epäonnistui</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>Lukulaitteen linssi on likainen, ota yhteys esimieheen!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Testiä ei ole asetettu oikein tai lukulaitteen linssi on likainen. Aseta testi uudelleen; jos viesti toistuu, ota yhteys esimieheen!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS-asetukset</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS-portti</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Sarjaportti</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Etä-IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Etäportti</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS-protokolla</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protokolla 1 (1 kanava)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protokolla 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Lähetä LIS:iin jokaisen testin jälkeen</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC-ohjelmisto</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Portti</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Henkilökortti</translation>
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
        <translation>Nimi</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sukupuoli</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Ikä</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Testaaja</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Tulostusaika</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Yksikkö</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Näytetyyppi</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Laitos</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>Henkilötunnus</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Eränro</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Näytteenottoaika</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Viitearvoalue</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Tulosteen sisältö</translation>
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
        <translation>Tulostimen portti ei ole auki: mitään ei tulostettu.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>Tulostin ei vastaanottanut koko tulostetta.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Päivämäärä/aika: </translation>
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
        <translation>Tarkistus: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Lämpötila: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 viivaa</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 viivaa</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 viivaa</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 viivaa</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Testityyppi: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Testiraportti</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C-tavoite</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C-kynnys (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Kynnys (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Mitattu</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>QC-aika</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>QC-tulos</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Esiasetettu</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Todellinen</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Tulos</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Edellinen</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Seuraava</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T-arvo</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T-tavoite</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T-kynnys (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C-arvo</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C-tavoite</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C-kynnys (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Ei edellistä tietuetta</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Edellistä tietuetta ei voitu lukea</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Ei seuraavaa tietuetta</translation>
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
        <translation>1. varmistus</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2. varmistus</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Hylätty</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Alkuperäinen</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Positiivinen kontrolli</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Eläinkontrolli</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Heikosti positiivinen</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Mitätön</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB-muistitikkua ei löydy!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Lataus valmis</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Testityyppien haku epäonnistui</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Viitearvoalue</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Tuotenro (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Tuloksia</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Liuska</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Kortti 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Kortti 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Kortti 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Kortti 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Kortti 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Näytetyyppi</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Tulos %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Huom: erota useat alueet puolipisteellä (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Oletukset</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Väärä analyytin numero!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Tallennus epäonnistui</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Palautetaanko oletusviitearvoalueet?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Palautus epäonnistui</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Henkilötunnus:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mies</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nainen</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Näyte-ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sukupuoli:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Ikä:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Tallennettu</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>v</translation>
    </message>
    <message>
        <source>月</source>
        <translation>kk</translation>
    </message>
    <message>
        <source>天</source>
        <translation>pv</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Lue henkilökortti</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Analyytin tiedot</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Näyte-ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>Henkilötunnus:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Mies</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Nainen</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sukupuoli:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Ikä:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Testaaja:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Poistetaanko %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analyytti: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Ei tietoja analyytille %1, erä %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Poistu tilasta</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Syötä järjestelmänvalvojan salasana</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Väärä salasana, syötä uudelleen!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Tehdastila</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Verkko</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Huom: laite voi vain lämmittää. Ympäristön lämpötilaa alempaa tavoitetta ei voida pitää tarkasti!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Nykyinen tavoite (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Tavoite</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Kompensointi</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Aseta</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Tavoitelämpötila alueen ulkopuolella</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Lämpötila asetettu</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>V</translation>
    </message>
    <message>
        <source>M</source>
        <translation>KK</translation>
    </message>
    <message>
        <source>D</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Järjestelmän ajan asetus epäonnistui!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T-sijainnit</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Vie loki</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Palautetaanko tehdasasetukset?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Tiedoston logbak.txt kopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Tiedoston log.txt kopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Kopiointi valmis!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Laiteohjelmiston tallennus epäonnistui, lataa se uudelleen!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Uusi laiteohjelmisto on ladattu. Käynnistetäänkö laite nyt uudelleen päivityksen viimeistelemiseksi?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Laiteohjelmiston lataus on valmis, haluatko asentaa päivityksen nyt? Laite käynnistyy automaattisesti uudelleen asennuksen jälkeen.</translation>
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
        <translation>WLAN-asetukset</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Nykyinen WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Saatavilla olevat WLANit</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Katkaise</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Yhdistetään, odota</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Yhdistä verkkoon</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Verkon %1 salasana</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Väärä salasana!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Yhdistetään verkkoon </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Kirkkaampi</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Himmeämpi</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Kirkkaus: taso %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Valitse suoritettava testi</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Lue uusi käyrä</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analyyttia ei voitu valita</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Miten haluat muodostaa internetyhteyden?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Yhdistä Ethernet-kaapelilla</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Ohita toistaiseksi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Valitse vientitapa</translation>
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
        <translation>Peruuta</translation>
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
        <translation>Välilyönti</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Askelpalautin</translation>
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
        <translation>Sulje</translation>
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
        <translation>Sulje</translation>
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
        <translation>Pvm/aika</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Näytteen tunnus</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Merkintä</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Synkr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testitulokset</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Ed. sivu</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Seur. sivu</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatiivinen</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiivinen</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Heikosti positiivinen</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Mitätön</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Tietojen vienti valmis!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Tietojen vientivirhe!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Valitse vietävät tiedot</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Kaikki tiedot</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Valitse tiedot</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ei tietoja!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Syötä salasana</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Väärä salasana!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Haluatko varmasti poistaa tietueen?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Tietue poistettu!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Tietueen poisto epäonnistui!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Testitietueet</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Suorita testi</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Kirjaudu nyt </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Tarkistustestiä suositellaan tässä vaiheessa. Varmista ennen testiä, että lämpömittari ja tarkistusliuska ovat saatavilla. Tarkistustestit voi aloittaa asetuksista.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Syötä salasana</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Väärä salasana!</translation>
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
        <translation>Vastauksen aikakatkaisu, yritä uudelleen!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Pyyntö epäonnistui, virheilmoitus:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Rajapinnan tiedonsiirtovirhe</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Palautetut tiedot eivät ole JSON-muodossa</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Palautettujen JSON-tietojen muotovirhe</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token ei ole merkkijono</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Palautettujen JSON-tietojen muotovirhe!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: id ei ole kokonaisluku</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Kirjautumisvirhe, virheilmoitus:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Kirjautumisvirhe</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Virhe käyttäjätietojen haussa, virheilmoitus:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Käyttäjätietojen haku epäonnistui</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Testityyppien haku epäonnistui, virheilmoitus:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Testityyppien haku epäonnistui</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Palautettujen JSON-tietojen muotovirhe: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Toimipaikan analyyttejä ei tallennettu</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Toimipaikan tietojen haku epäonnistui, virheilmoitus:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Toimipaikan tietojen haku epäonnistui</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Päivitystietojen haku epäonnistui, virheilmoitus:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Kytke verkkokaapeli ja yritä uudelleen</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Verkkoyhteys epäonnistui!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>vastaus on suurempi kuin %1 tavua</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>palvelin vastasi %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>vastauksen otsake on pidempi kuin %1 tavua</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>vastaus ei ole kelvollista HTTP:tä</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>osoite ei ole http- tai https-osoite</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>vastauksen pituutta ei ole ilmoitettu</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>vastaus on koodattu (%1) eikä sitä voi lukea</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Riviä %1 ei tuotu (näytteen tunnus %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Nimi on liian pitkä. Siihen mahtuu enintään %1 merkkiä; kiinalainen, kreikkalainen tai kyrillinen merkki vie kahden merkin tilan.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Lukeminen pysähtyi riville %1: solu %2 on tyhjä tai ei sisällä tekstiä. Tätä riviä tai sen alla olevia rivejä ei luettu.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Rivin %1 alla olevia rivejä ei luettu: kerralla luetaan enintään %2 riviä näytetietoja.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Henkilötunnus on liian pitkä. Siihen mahtuu enintään %1 merkkiä; kiinalainen, kreikkalainen tai kyrillinen merkki vie kahden merkin tilan.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkuboinnin lepoajastin</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Lopeta lämmitys automaattisesti, kun testejä ei tehdä</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 tunti</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 tuntia</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 tuntia</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 tuntia</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 tuntia</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 tuntia</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 tuntia</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 tuntia</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 tuntia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkuboinnin aloitusaika</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Valitse aika, jolloin inkubaattori alkaa lämmittää joka päivä</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Lisää aika</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Inkubaattorin asetukset</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Inkuboinnin aloitusaika</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Inkuboinnin lepoajastin</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Vain luku -toiminto</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Aseta lämpömittari kasetin inkubointialueelle käyttöoppaan mukaisesti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Lämmitysmoduuli on viallinen!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Lämpötila-anturi viallinen!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>Laite lämpenee tavoitelämpötilaan, odota hetki ja yritä myöhemmin uudelleen!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Poista lämpömittari ja aseta tarkistusliuska</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Tarkistetaan internetyhteyttä</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Lukulaite synkronoi pilven kanssa</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Haetaan testityyppejä pilvestä</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Ladataan, odota</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Haluatko varmasti merkitä tämän positiiviseksi kontrolliksi?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Merkitse positiiviseksi kontrolliksi</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Merkitse eläinkontrolliksi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Vain pätevä henkilöstö saa muuttaa verkkoasetuksia</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Hae IP-osoite automaattisesti</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Laitteen IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Oletusyhdyskäytävä</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Palvelimen osoite</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Palvelimen portti</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Tallenna</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Syötä sivunumero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Syötteessä on virhe, tarkista!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Sivualue syötetty väärin!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Valitse testityyppi</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 viivaa</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 viivaa</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 viivaa</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 viivaa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synkr.:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Tarkistushistoria</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Ed. sivu</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Seur. sivu</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Pvm/aika</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Testiväli</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lukema</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Merkintä</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Tietojen vienti valmis!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Tietojen vientivirhe!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Ei tietoja!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Poista lämpömittari ja aseta 5-viivainen vakiokasetti</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Aloita testi</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Aseta 5-viivainen vakiokasetti</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Tarkistustesti käynnissä!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Moottorivirhe, käynnistä uudelleen!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Aseta testi oikein!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Tarkistustestin tulokset</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Onnistuneessa tarkistuksessa lämpötilan ja lukeman on oltava vaadituissa rajoissa. &#x2028;&#x2028;Lukulaitteen suhdeluvun on oltava välillä 1,0&#xa0;±&#xa0;0,1 jokaisella testiviivalla, ja lämpötilan on oltava ±&#xa0;2,0 asteen sisällä.</translation>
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
        <translation>Kommentoi</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Tarkistustestin tulokset</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Epäonnistunut tarkistus osoittaa, että inkubaattori tai lukija ei toimi määritysten mukaisesti. Ota yhteys esimieheen.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Onnistunut tarkistus vahvistaa, että sekä inkubaattori että lukija toimivat määritysten mukaisesti.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Aika:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Lähetyksen tila:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Lämpötila:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Lukema:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Tulosta tulos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT-sijainti</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT tod. sijainti</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT-arvo</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C-arvo</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Tarkistus onnistui</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 viivaa</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 viivaa</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 viivaa</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 viivaa</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronoitu</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ei synkronoitu</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Valmis aloittamaan testin</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Inkuboi ja lue</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Vain luku</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Testi:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Suorittajan tunnus:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Näyte-ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Inkuboi ja lue</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Aloita testi</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Valmis lukemaan testin uudelleen</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Säädä testiliuskaa ja lue testi uudelleen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Valmis varmistustestiin</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Valmis toiseen varmistustestiin</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Valmistele uusi inkuboitu näyte</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Valmistele uusi näyte</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Lisää maito kasettiin ja työnnä kasetti kokonaan lukulaitteeseen</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Moottorivirhe, käynnistä uudelleen!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Sarjatesti on käynnissä!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Lämmitysmoduuli on viallinen!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Lämpötila-anturi viallinen!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>Lämpötilan säätö ei ole päällä. Kytketäänkö lämpötilan säätö päälle?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skannataan QR-koodia</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koodia ei voi lukea. Varmista, että kasetti on työnnetty kokonaan lukulaitteeseen.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasetin QR-koodi on jo käytetty. Aseta uusi kasetti.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Valittu testityyppi ei vastaa kasetin QR-koodia.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Aseta testi oikein!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Suorita varmistustesti</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Suorita toinen varmistustesti</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Suorita uusi testi</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>Asetettu kasetti on jo inkuboitu. Jatka pelkällä testin lukemisella.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Inkuboidaan %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Kasetti poistettiin, aloita testi uudelleen.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Testataan!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Peruutetaanko testi?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Tavoitelämpötilaa %1 ei ole vielä saavutettu, odota...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skannataan QR-koodia</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Ohita toistaiseksi</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Jatka skannaamalla QR-koodi</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Jatka skannaamalla juuri inkuboidun </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>näytteen QR-koodi</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR-koodi on jo skannattu</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Analyytti ei täsmää!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Skannataan QR-koodia</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Skannaa</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>QR-koodia ei voi lukea. Varmista, että kasetti on työnnetty kokonaan lukulaitteeseen.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Kasetin QR-koodi on jo käytetty. Aseta uusi kasetti.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Valittu testityyppi ei vastaa kasetin QR-koodia.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Lisää maito kasettiin&#x2028;ja työnnä kasetti kokonaan lukulaitteeseen</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Skannaa tai kirjoita suorittajan tunnuksesi</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Skannaa tai kirjoita testin tiedot</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Suorittajan tunnus</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Näytteen tunnus</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Ajoita tarkistustesti</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Syötä, montako testiä haluat tehdä tarkistusten välillä</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Testien määrä</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Aloita tarkistus nyt</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Tarkistushistoria</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Syötteessä on virhe, tarkista!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Testien määrä ei voi olla nolla tai pienempi!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Tallennus onnistui!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Tarkistustestiä suositellaan vähintään kerran kuukaudessa. Varmista ennen testiä, että lämpömittari ja vakiokasetti ovat saatavilla.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Näytön kirkkaus</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Himmeämpi</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Kirkkaampi</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Näytön kirkkautta ei voitu muuttaa.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Valitse tiedot</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alkaen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Asti</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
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
        <translation>Valitse erä</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Eränumero:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Analyyttia ei voitu valita</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Valitse päivämäärä</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>päivämäärä:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Valitse testivaihtoehdot</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Voit aina muuttaa valintaa myöhemmin</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Lisää uusi testityyppi</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 tuotu onnistuneesti</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Tuonti epäonnistui!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR-koodin muotovirhe!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 on jo käytettävissä</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Virhe tuotaessa %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Haetaan käytettävissä olevia testityyppejä!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Lisää uusi testityyppi skannaamalla testipakkauksen sisällä oleva QR-koodi.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugali</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovakki</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabia</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Liettua</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Viro</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveeni</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatia</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Makedonia</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Sveitsinsaksa</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Päivitä kielet USB:ltä</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Kielen vaihto vaatii uudelleenkäynnistyksen. Jatketaanko?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Kielipakettitiedostoa ei löydy!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Kielipaketin tuontivirhe!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Kieli tuotu, viimeistele päivitys käynnistämällä uudelleen!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Valitse näytetyyppi</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Suorita ensin uusi testi</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Valitse Wi-Fi-yhteys.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Yhdistetään, odota</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Yhdistä verkkoon</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Verkon %1 Wi-Fi-salasana</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Virheellinen salasana!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Yhdistetään verkkoon </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi-yhteys epäonnistui, tarkista salasana</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi-salasana</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Väärä salasana!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Yhdistetään verkkoon </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Valitse kieli</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Valitse testityypit</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Tarkistustesti</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Yhdistä internetiin</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Tulostimen asetukset</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR-koodin asetukset</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Kommenttien asetukset</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Näytetunnuksen asetukset</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Suorittajan tunnuksen asetukset</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Inkubaattorin asetukset</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Mikrokytkimen asetukset</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Päivämäärä &amp;&amp; aika</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Näytön kirkkaus</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™-pilvi</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Ohjelmistopäivitykset</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Syötä salasana</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Väärä salasana!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Haluatko ottaa tulostuksen käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Haluatko ottaa kommentoinnin käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Haluatko ottaa QR-koodin skannauksen käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Haluatko ottaa tietojen viennin LIMS:iin käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Haluatko ottaa näytteen tunnuksen käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Haluatko ottaa suorittajan tunnuksen käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Haluatko ottaa inkubaattorin käyttöön?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Haluatko ottaa mikrokytkimen käyttöön?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Vain luku -toiminto</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Voit aina muuttaa tätä myöhemmin asetuksista.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Päällä: testauksessa näet sekä ”Vain luku”- että ”Inkuboi ja lue” -vaihtoehdot</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Pois: testauksessa näet vain ”Inkuboi ja lue” -vaihtoehdon</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Kirjaudu Vellumix™-pilveen</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Väärä käyttäjänimi tai salasana, yritä uudelleen</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Ohita toistaiseksi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ei verkkoa</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Haluatko varmasti kirjautua ulos?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Haluatko varmasti ohittaa tämän vaiheen?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Internetyhteys varmistaa, että lukulaite on ajan tasalla ja suojattu. Voit aina muuttaa tätä myöhemmin asetuksista.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Kyllä, ohita nyt</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Yhdistän internetiin</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Jos ohitat kirjautumisen, lukulaite jää ilman suojausta. Haluatko varmasti jatkaa?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Kyllä, ohita</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Asenna nyt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Odotetaan...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ohjelmistopäivitys voi poistaa lukulaitteen tiedot. Varmuuskopioi tietosi ensin.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Etsitään uutta ohjelmistopäivitystä</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Ohjelmistopäivitys</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Muodosta internetyhteys uudelleen</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Uusi versio löytyi, haluatko tarkastella päivitystä?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Laitteessa on jo uusin ohjelmisto, eikä pilvessä ole uudempaa versiota.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Heikko verkkoyhteys, aikakatkaisu! Jatketaanko vai peruutetaanko lataus?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Lataus ei ole valmis. Haluatko keskeyttää latauksen?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Päivitä
silti</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Äänenvoimakkuus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Pois</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Päällä</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Lämpötilan tarkistus</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Kirjoita ulkoisen lämpömittarin näyttämä lämpötila</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Mitattu lämpötila</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Syötteessä on virhe, tarkista!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Varmista, että ulkoisen lämpömittarin lämpötila on vakiintunut, ennen kuin syötät näytetyn lämpötilan. Tämä voi kestää 1-2 minuuttia.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Vastaanota</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Tyhjennä tiedot</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integraali-
raja</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Lämm. hyötys.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Säätökaista</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Lähetys epäonnistui, lähetä uudelleen.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Vastaanotettu</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Kommentoi</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Aika:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Käyttäjä:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Suorittajan tunnus:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Näyte-ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Lähetyksen tila:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Merkintä:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Eränumero:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Pitoisuus:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Merkitse positiiviseksi kontrolliksi</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Lue testi uudelleen</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Ei synkronoitu</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronoitu</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Testi on negatiivinen</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Testi on positiivinen</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Testi on mitätön</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Testi on heikosti positiivinen</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Suorita toinen varmistustesti</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Tulosta tulos</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Suorita uusi testi</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Suorita varmistustesti</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Merkitse</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Testi ei ole vielä täysin kehittynyt ja tarvitsee lisäinkubointia. Tulokset näytetään pian.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Testi on mitätön. Pyydä lisäohjeita esimieheltäsi.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Haluatko varmasti palata viimeistelemättä varmistusta?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Haluatko varmasti merkitä testin joksikin seuraavista?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Tulos tulostettu</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Päivämäärän ja ajan asetus</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Järjestelmän ajan asetus epäonnistui!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Ohjelman päivitys</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Päivitä ohjelma</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Verkkopäivitys</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Päivitä aloitusnäyttö</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Käynnistä uudelleen</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Päivitä BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Päivitä X-akseli</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Päivitä Y-akseli</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Päivitä lämmönsäätö</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>USB-muistitikkua ei löydy, aseta tikku ja yritä uudelleen...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Update-kansiota ei löydy...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>BIN-päivitys: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Päivitystä asennetaan, älä katkaise laitteen virtaa!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Päivitys valmis!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Päivitetään BIN, odota...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Uutta ohjelmaa ei löydy!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN-tiedoston muotovirhe!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Uuden ohjelman kopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Päivitetään ohjelmaa, odota...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Päivityspaketti ei täsmää!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Kopioidaan ohjelmaa, odota...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Ohjelma kopioitu</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Käynnistä laite uudelleen päivityksen viimeistelemiseksi...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Päivitetään aloitusnäyttöä, odota...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Päivitetään aloitusnäyttöä, odota...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Aloitusnäytön tiedostoa ei löydy!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Aloitusnäytön päivitys epäonnistui!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Aloitusnäyttö päivitetty!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Valmistellaan uudelleenkäynnistystä, odota...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>Piirilevy ei vastannut laiteohjelmistopäivitykseen.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>USB-muistitikkua ei löydy, varmista että tikku on paikallaan ja yritä uudelleen...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Update-kansiota ei löydy...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Päivityspaketti ei täsmää!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN-tiedoston muotovirhe!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>BIN-tiedoston kopiointivirhe!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Pakettia ei löydy. Tarkista, että tar-paketti on Update-kansiossa.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Uuden ohjelman kopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Haluatko käynnistää laitteen uudelleen nyt päivityksen viimeistelemiseksi?
Vie testitietueet ennen uudelleenkäynnistystä, jotta tietoja ei menetetä.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Ohjelmistopäivitykset</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB-päivitys</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Verkkopäivitys</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Ohjelmistopäivitys voi poistaa lukulaitteen tiedot. Varmuuskopioi tietosi ensin.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Päivitä
silti</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Päivitetään ohjelmaa, odota...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Ei verkkoa</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Syötä salasana</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Väärä salasana!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Tietokantaa ei voitu nollata. Asetukset nollattiin, testitietueet säilytettiin.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Tarkistusta suositellaan</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Aloita tarkistus nyt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Tarkistustestiä suositellaan tässä vaiheessa. Varmista ennen testiä, että lämpömittari ja tarkistusliuska ovat saatavilla. Voit myös ajoittaa tarkistustestit asetuksista.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Syötä Wi-Fi-yhteyden salasana</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Kirjoita kommentti tuloksesta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Testin tiedot</translation>
    </message>
</context>
</TS>
