<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Version du logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série&#xa0;:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>Adresse MAC LAN&#xa0;:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>Adresse MAC WLAN&#xa0;:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Modifier n° série</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Saisir le numéro de série</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Version du logiciel&#xa0;:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Numéro de série&#xa0;:</translation>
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
        <translation>Saisir l&apos;ID échantillon</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Échantillons en attente ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Mise à jour courbe</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Réseau</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Sauvegarde de la carte de commande du plateau, veuillez patienter&#xa0;!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Sauvegarde de la carte de commande de test, veuillez patienter&#xa0;!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Sauvegarde de la carte de canaux, veuillez patienter&#xa0;!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Restauration de la carte de commande de test, veuillez patienter&#xa0;!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Restauration de la carte de commande du plateau, veuillez patienter&#xa0;!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Restauration de la carte de canaux, veuillez patienter&#xa0;!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Erreur de communication, échec de la sauvegarde du paramètre 1 de la carte de commande de test&#xa0;!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Erreur de communication, échec de la sauvegarde du paramètre 2 de la carte de commande de test&#xa0;!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Erreur de communication, échec de la restauration du paramètre 1 de la carte de commande de test&#xa0;!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Erreur de communication, échec de la restauration du paramètre 2 de la carte de commande de test&#xa0;!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Carte plateau
sauvegarde données</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Carte commande test
sauvegarde données</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Carte canaux
sauvegarde données</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Carte plateau
restauration données</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Carte commande test
restauration données</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Carte canaux
restauration données</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Sauvegarder la carte de commande de test&#xa0;?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Sauvegarde du paramètre 1 de la carte de commande de test…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Restaurer les paramètres de la carte de commande de test&#xa0;?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Début de la restauration des données 1 de la carte de commande de test…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Restaurer les paramètres de la carte de commande du plateau&#xa0;?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Restaurer les paramètres de la carte de canaux&#xa0;?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Sauvegarder la carte de commande du plateau&#xa0;?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Remplacer la carte de canaux&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Les données reçues ne sont pas au format JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Connexion réseau faible, délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Erreur de connexion, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Une valeur de connexion contient un saut de ligne</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Nom d&apos;utilisateur, mot de passe ou ID client trop long</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Erreur d&apos;obtention des types de test&#xa0;!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Erreur d&apos;obtention des infos du site</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Échec de la vérification du paquet de mise à jour, veuillez le télécharger à nouveau&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Échec du téléchargement du paquet de mise à jour, veuillez réessayer</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: id n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe trop long pour se connecter via Wi-Fi. Chacun contient au plus %1 caractères ; une lettre accentuée ou non latine compte pour deux, un caractère chinois pour trois.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Infos CQ&#xa0;: saisir manuellement ou importer une carte ID CQ&#xa0;!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Nb bandelettes&#xa0;:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Bandelette&#xa0;:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importer carte ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>CQ</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Arrêter CQ</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Par T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Par T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Infos CQ&#xa0;:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Position réf. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Position réf. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Cible C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Seuil C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Méthode CQ&#xa0;:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Seuil (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Résultat CQ&#xa0;:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Valeur C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valeur T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valeur T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>CQ en cours...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>L&apos;analyte CQ a expiré&#xa0;!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Infos CQ importées&#xa0;!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Aucune info CQ&#xa0;!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Veuillez insérer la bandelette à fond&#xa0;!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Un test unique est en cours&#xa0;!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Un test en série est en cours&#xa0;!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Lancer CQ</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Veuillez d&apos;abord effectuer le CQ&#xa0;!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Bandelette %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>CQ réussi</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>CQ échoué, veuillez contacter le fabricant&#xa0;!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Échec&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Bandelette nue</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Cassette</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Plage&#xa0;: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Ancienne carte</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Test cassette</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Test bandelette</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Saisie non valide, veuillez vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Enregistré&#xa0;!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Modifications non enregistrées. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Restaurer les positions C/T par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Restauré&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n ligne&#xa0;:</numerusform>
            <numerusform>%n lignes&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Prédéfini</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valeur T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Échec de l&apos;enregistrement du résultat&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Pas de sauvegarde complète des paramètres de la carte de commande de test, restauration refusée&#xa0;!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Échec init. CAN&#xa0;!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Échec de l&apos;import de la carte ID, veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Échec de la sauvegarde des paramètres, veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Sauvegarde du paramètre 2 de la carte de commande de test…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Paramètres sauvegardés, veuillez procéder au remplacement de la carte&#xa0;!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Données envoyées et reçues différentes, échec de la restauration du paramètre 1&#xa0;!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Début de la restauration des données 2 de la carte de commande de test…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Restauration des données de la carte de commande de test terminée&#xa0;!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Lecture ID&#xa0;: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Aucune image de micrologiciel à envoyer à la carte électronique.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>L&apos;image du micrologiciel dépasse %1 octets.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>La carte électronique a cessé de répondre pendant la mise à jour.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>La carte électronique a demandé la page %1 d&apos;une image de %2 pages.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Impossible de lire la page %1 de l&apos;image du micrologiciel.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>La carte électronique n&apos;a pas pu effacer sa mémoire flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>La carte électronique a envoyé une requête inconnue (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>La carte électronique n&apos;a pas terminé la mise à jour en %1 secondes.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>La carte électronique a redemandé sans cesse la page %1 de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Cohérence</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Div. CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescence</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Fréq. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Déphasage</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Fréq. éch.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Résolu en temps</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Boîte quantique</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Course moteur</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Délai scan code</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Délai scan bandel.</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Ajust. délai scan</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Fenêtre scan</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Source lum. 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Source lum. 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Points mesure</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Fréq. code</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Délai 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Bandelette</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Code laser interne</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Code 1D miroir</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Code 2D miroir</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fl. résolue
en temps</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fl. boîte
quantique</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Écrire paramètres</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Lire paramètres</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Gain fluorescence</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Gain or</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Cohérence fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Cohérence or</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Bandelette %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Gain signal</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Lire paramètres</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Écrire paramètres</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Saisie non valide, veuillez vérifier&#xa0;!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>Pos. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Pos. réelle CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valeur CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analyte</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID opérateur</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Sous-analyte</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Exportation des données</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID opérateur</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Heure&amp;Date</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Type de test</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Résultat global</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substance</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Résultat</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Ratio</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substance</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Résultat</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Ratio</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substance</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Résultat</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Ratio</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substance</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Résultat</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Ratio</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substance</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Résultat</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Ratio</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Valeur</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_PosRéelle</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_PosRéelle</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_PosRéelle</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_PosRéelle</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_PosRéelle</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_PosRéelle</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Faiblement positif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>N° série lecteur</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Version logiciel lecteur</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervalle de tests</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensité de ligne</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodage</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Conc. prédéf.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exporter données</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Test auto</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Téléverser vers le cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Téléverser vers LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>ID échantillon auto</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Fonctions utilisateur</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Fonctions appareil</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Contrôle position carte</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Mode laboratoire</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>N° client</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Chauffage incubation</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Mode code QR interne</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>L&apos;ID est trop long. Au plus %1 caractères y tiennent ; un caractère chinois, grec ou cyrillique prend la place de deux.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Caractères que l&apos;enregistrement ne peut pas conserver : %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Octets ne formant aucun caractère : %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Caractères de contrôle (invisibles) : %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Gain concentration</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Bandelette</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Format non valide, veuillez ressaisir&#xa0;!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Réinitialiser tous les gains des analytes&#xa0;?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Réinitialiser tous les gains des lots&#xa0;?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Réinitialiser tous les intervalles de référence des analytes&#xa0;?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Remarque&#xa0;: touchez la liste pour modifier le gain</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importer config.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>N° analyte</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lot code</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nom analyte</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lot réactif</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Remarque&#xa0;: touchez la liste pour modifier l&apos;intervalle de référence</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Lecture de la nouvelle courbe, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>N° analyte</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lot code</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nom analyte</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lot réactif</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Veuillez sélectionner un analyte&#xa0;!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Erreur de stockage des données. Une réinitialisation d&apos;usine est requise, toutes les données seront perdues. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Langue importée, veuillez redémarrer pour terminer la mise à jour&#xa0;!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>La cassette a été retirée, veuillez relancer le test.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Prêt, lancez le test&#xa0;!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Test unique</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analytes</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Test en série</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source> !</source>
        <translation>&#xa0;!</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installation, veuillez patienter...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Courbe de température</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Erreur mémoire flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Erreur de stockage des paramètres de canal</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Un composant de mesure est défaillant, veuillez contacter le SAV</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Somme de contrôle des données de canal erronée, erreur de configuration</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Le canal ne correspond pas au fabricant 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Erreur de valeur de paramètre de canal</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Erreur moteur</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Capteur de température défaillant&#xa0;!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Délai de la commande d&apos;échantillonnage dépassé</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Erreur appareil</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Pas de carte ID&#xa0;!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Aucune donnée&#xa0;!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;import&#xa0;!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analyte&#xa0;: %1  Lot&#xa0;: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Erreur de communication CAN&#xa0;: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Module de chauffage défaillant&#xa0;!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analyte %1-%2 importé
 Analyte&#xa0;: %3  Lot&#xa0;: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>L&apos;installation a échoué à %1 démarrages consécutifs.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>Le micrologiciel de carte %1 n&apos;a pas été installé&#xa0;: %2 Il a été mis de côté et ne sera plus installé.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Il fait %1 octets, alors qu&apos;un micrologiciel de carte fait de %2 à %3 octets.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>Le micrologiciel de carte %1 n&apos;a pas été installé&#xa0;: %2 Il a été supprimé.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Le changement de langue nécessite un redémarrage. Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Mémoriser le mot de passe</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Connexion auto</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Échec de communication avec le mécanisme, veuillez vérifier l&apos;appareil&#xa0;!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Carte ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Position scan</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Lire carte
d&apos;identité</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centrage spot</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Contact position</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Test charge</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Échec envoi CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Écriture ID&#xa0;: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Erreur carte ID&#xa0;: aucune carte ID détectée</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Erreur carte ID&#xa0;: aucune donnée</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Lecture/écriture carte ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Erreur lecture/écriture carte ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Voulez-vous redémarrer l&apos;appareil maintenant pour terminer la mise à jour&#xa0;?
Pour éviter toute perte de données, exportez vos enregistrements de test avant le redémarrage.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Veuillez ajouter un nouveau type de test en scannant le code QR fourni dans le kit de test.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Adresse IP du PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Port du PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Échec de la connexion&#xa0;!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Erreur d&apos;obtention de l&apos;URL de téléchargement&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Impossible d&apos;obtenir les infos de mise à jour</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>L&apos;objectif du lecteur est sale, veuillez contacter votre responsable&#xa0;!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>Le test n&apos;est pas inséré correctement ou l&apos;objectif du lecteur est sale. Réinsérez le test&#xa0;; si le message réapparaît, contactez votre responsable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Paramètres LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Port LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>IP distante</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Port distant</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protocole LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protocole 1 (1 canal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protocole 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Téléverser vers LIS après chaque test</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Logiciel PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Carte d&apos;identité</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Analyste</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Heure impr.</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type échant.</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Établissement</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>N° d&apos;identité</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>N° de lot</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Heure de prélèvement</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervalle réf.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Contenu de l&apos;impression</translation>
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
        <translation>Port d&apos;imprimante non ouvert&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>L&apos;imprimante n&apos;a pas reçu toute l&apos;impression.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Date/heure&#xa0;: </translation>
    </message>
    <message>
        <source>T1: </source>
        <translation>T1&#xa0;: </translation>
    </message>
    <message>
        <source>T2: </source>
        <translation>T2&#xa0;: </translation>
    </message>
    <message>
        <source>T3: </source>
        <translation>T3&#xa0;: </translation>
    </message>
    <message>
        <source>T4: </source>
        <translation>T4&#xa0;: </translation>
    </message>
    <message>
        <source>Verification: </source>
        <translation>Vérification&#xa0;: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Température&#xa0;: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 lignes</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Type de test&#xa0;: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Rapport de test</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Cible C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Seuil C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Seuil (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Mesuré</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Heure CQ</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Résultat CQ</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Prédéfini</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valeur T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Cible T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Seuil T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valeur T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Cible T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Seuil T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Aucun enregistrement précédent</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Impossible de lire l&apos;enregistrement précédent</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Aucun enregistrement suivant</translation>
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
        <translation>1re confirmation</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2e confirmation</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeté</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Contrôle positif</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Contrôle animal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Faiblement positif</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Clé USB introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Impossible d&apos;obtenir les types de test</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Intervalle de référence</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>N° produit (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Bandelette</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Carte 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Carte 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Carte 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Carte 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Carte 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type échant.</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Résultat %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Remarque&#xa0;: séparez plusieurs intervalles par un point-virgule (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Numéro d&apos;analyte erroné&#xa0;!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Restaurer les intervalles de référence par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Échec de la restauration</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N° d&apos;identité&#xa0;:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID échant.&#xa0;:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Âge&#xa0;:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation>A</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>J</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Lire carte d&apos;identité</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Infos analyte</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID échant.&#xa0;:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N° d&apos;identité&#xa0;:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexe&#xa0;:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Âge&#xa0;:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Analyste&#xa0;:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analyte&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Aucune donnée pour l&apos;analyte %1, lot %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Quitter le mode</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Saisir le mot de passe administrateur</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Mot de passe incorrect, veuillez le ressaisir&#xa0;!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Mode usine</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Réseau</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Remarque&#xa0;: l&apos;appareil ne peut que chauffer. Une cible inférieure à la température ambiante ne peut pas être tenue précisément&#xa0;!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Cible actuelle (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Temp. cible</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Température cible hors plage</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Température réglée</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>A</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>D</source>
        <translation>J</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Échec du réglage de l&apos;heure système&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Pos. C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Export journal</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Restaurer les paramètres d&apos;usine&#xa0;?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Échec de la copie de logbak.txt&#xa0;!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Échec de la copie de log.txt&#xa0;!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Copie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Échec de l&apos;enregistrement du firmware, veuillez le télécharger à nouveau&#xa0;!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Nouveau firmware téléchargé. Redémarrer l&apos;appareil maintenant pour terminer la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Téléchargement du firmware terminé. Installer la mise à jour maintenant&#xa0;? L&apos;appareil redémarrera automatiquement après l&apos;installation.</translation>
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
        <translation>Paramètres WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>WLAN actuel</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>WLAN disponibles</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Connexion, veuillez patienter</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Se connecter à</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Mot de passe pour %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Connexion à </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Plus sombre</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Luminosité&#xa0;: niveau %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Choisir le test</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Lire une nouvelle courbe</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Impossible de sélectionner l&apos;analyte</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Comment se connecter à Internet&#xa0;?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Connexion par câble Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Ignorer pour l&apos;instant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Choisissez le mode d&apos;exportation</translation>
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
        <translation>Annuler</translation>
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
        <translation>Espace</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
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
        <translation>Fermer</translation>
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
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Synchronisé&#xa0;:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Résultats de test</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Faiblement positif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Exportation terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Erreur d&apos;exportation&#xa0;!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Choisir les données à exporter</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Toutes les données</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Choisir les données</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Aucune donnée&#xa0;!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Voulez-vous vraiment effacer les enregistrements&#xa0;?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Enregistrements effacés&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Échec de l&apos;effacement&#xa0;!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Lancer un test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Se connecter </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Un test de vérification est recommandé à ce stade. Munissez-vous d&apos;un thermomètre et d&apos;une bandelette de vérification avant le test. Vous pouvez lancer les tests de vérification dans les paramètres.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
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
        <translation>Délai de réponse dépassé, veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Échec de la requête, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Erreur de communication de l&apos;interface</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Les données reçues ne sont pas au format JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Erreur de format des données JSON reçues</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token n&apos;est pas une chaîne</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Erreur de format des données JSON reçues&#xa0;!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: id n&apos;est pas un entier</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Erreur de connexion, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Erreur d&apos;obtention des infos utilisateur, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Impossible d&apos;obtenir les infos utilisateur</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Impossible d&apos;obtenir les types de test, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Impossible d&apos;obtenir les types de test</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Erreur de format des données JSON reçues&#xa0;: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analytes du site non enregistrés</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Impossible d&apos;obtenir les infos du site, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Impossible d&apos;obtenir les infos du site</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Impossible d&apos;obtenir les infos de mise à jour, message d&apos;erreur&#xa0;:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Veuillez brancher le câble réseau et réessayer</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Échec de la connexion réseau&#xa0;!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>l&apos;en-tête de la réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>la réponse n&apos;est pas du HTTP valide</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>l&apos;adresse n&apos;est pas une adresse http ou https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>la réponse n&apos;indique pas sa longueur</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>la réponse est encodée (%1) et ne peut pas être lue</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Ligne %1 non importée (ID échantillon %2) : %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Le nom est trop long. Au plus %1 caractères y tiennent ; un caractère chinois, grec ou cyrillique prend la place de deux.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Lecture arrêtée à la ligne %1 : la cellule %2 est vide ou ne contient pas de texte. Ni cette ligne ni les lignes en dessous n&apos;ont été lues.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>Les lignes sous la ligne %1 n&apos;ont pas été lues : au plus %2 lignes d&apos;informations d&apos;échantillon sont lues à la fois.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>Le numéro d&apos;identité est trop long. Au plus %1 caractères y tiennent ; un caractère chinois, grec ou cyrillique prend la place de deux.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Régler la veille de l&apos;incubation</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Arrêter automatiquement le chauffage en l&apos;absence de tests</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 heure</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 heures</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 heures</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 heures</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 heures</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Régler l&apos;heure de début d&apos;incubation</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Choisissez l&apos;heure à laquelle l&apos;incubateur commence à chauffer chaque jour</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Ajouter une heure</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Config. incubateur</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Régler l&apos;heure de début d&apos;incubation</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Régler la veille de l&apos;incubation</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Fonction «&#xa0;Lecture seule&#xa0;»</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Placez le thermomètre dans la zone d&apos;incubation des cassettes comme indiqué dans le manuel</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Module de chauffage défaillant&#xa0;!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Capteur de température défaillant&#xa0;!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>L&apos;appareil chauffe jusqu&apos;à la température cible, veuillez patienter et réessayer plus tard&#xa0;!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Veuillez retirer le thermomètre et insérer la bandelette de vérification</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Vérification de votre connexion Internet</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>Le lecteur se synchronise avec le cloud</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Récupération des types de test depuis le cloud</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Téléchargement, veuillez patienter</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Voulez-vous vraiment marquer ceci comme contrôle positif&#xa0;?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marquer comme contrôle positif</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Marquer comme contrôle animal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Seul le personnel qualifié doit modifier les paramètres réseau</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Obtenir une adresse IP automatiquement</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP de l&apos;appareil</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Passerelle par défaut</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Veuillez saisir le numéro de page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Erreur de saisie, veuillez vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Plage de pages incorrecte&#xa0;!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Choisir le type de test</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 lignes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synchronisé&#xa0;:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historique des vérifications</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervalle de tests</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Exportation terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Erreur d&apos;exportation&#xa0;!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Aucune donnée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Veuillez retirer le thermomètre et insérer la cassette étalon à 5 lignes</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Veuillez insérer la cassette étalon à 5 lignes</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Test de vérification en cours&#xa0;!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Erreur moteur, veuillez redémarrer&#xa0;!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Veuillez insérer correctement le test&#xa0;!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Résultats du test de vérification</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Pour réussir le test de vérification, la température et la vérification doivent respecter les limites requises. &#x2028;&#x2028;Le lecteur doit se situer dans la plage requise de 1,0&#xa0;±&#xa0;0,1 (ratio) pour chaque ligne de test, et la température à ±&#xa0;2,0 degrés près.</translation>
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
        <translation>Commenter</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Résultats du test de vérification</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Une vérification échouée indique que l&apos;incubateur ou le scanner ne fonctionne pas selon les spécifications. Veuillez contacter votre superviseur.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Une vérification réussie confirme que l&apos;incubateur et le scanner fonctionnent selon les spécifications.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Date et heure&#xa0;:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température&#xa0;:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Pos. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Pos. réelle CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valeur CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valeur T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Vérification réussie</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 lignes</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Non synchronisé</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Prêt à lancer le test</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Incuber et lire</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test&#xa0;:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID opér.&#xa0;:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID échant.&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Incuber et lire</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Prêt à relire le test</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Ajustez la bandelette et relisez le test</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Prêt pour le test de confirmation</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Prêt pour le second test de confirmation</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Préparez un nouvel échantillon incubé</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Préparez un nouvel échantillon</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Déposez le lait sur la cassette et insérez-la entièrement dans le lecteur</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Erreur moteur, veuillez redémarrer&#xa0;!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Un test en série est en cours&#xa0;!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>Module de chauffage défaillant&#xa0;!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Capteur de température défaillant&#xa0;!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>La régulation de température est désactivée. Voulez-vous l&apos;activer&#xa0;?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scan du code QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Le code QR est illisible. Insérez la cassette entièrement dans le lecteur.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Le code QR de la cassette a déjà été utilisé. Insérez une nouvelle cassette.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Le type de test choisi ne correspond pas au code QR de la cassette.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Veuillez insérer correctement le test&#xa0;!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Lancer le test de confirmation</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Lancer le second test de confirmation</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Lancer un nouveau test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>La cassette insérée a déjà été incubée. Veuillez seulement lire le test.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Incubation %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>La cassette a été retirée, veuillez relancer le test.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Test en cours&#xa0;!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Annuler le test&#xa0;?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Température cible&#xa0;: %1 non atteinte, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scan du code QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Ignorer pour l&apos;instant</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Veuillez scanner le code QR pour continuer</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Scannez le code QR de l&apos;échantillon </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>nouvellement incubé pour continuer</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>Code QR déjà scanné</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>L&apos;analyte ne correspond pas&#xa0;!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scan du code QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Le code QR est illisible. Insérez la cassette entièrement dans le lecteur.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>Le code QR de la cassette a déjà été utilisé. Insérez une nouvelle cassette.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>Le type de test choisi ne correspond pas au code QR de la cassette.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Déposez le lait sur la cassette&#x2028;et insérez-la entièrement dans le lecteur</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Scannez ou saisissez votre ID opérateur</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Scannez ou saisissez les infos du test</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID opérateur</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID échantillon</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Planifier le test de vérification</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Saisissez le nombre de tests à effectuer entre deux vérifications</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Nombre de tests</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Lancer la vérification</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historique des vérifications</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Erreur de saisie, veuillez vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>Le nombre de tests doit être supérieur à zéro&#xa0;!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Enregistré avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Un test de vérification est recommandé au moins une fois par mois. Munissez-vous d&apos;un thermomètre et d&apos;une cassette étalon avant le test.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosité de l&apos;écran</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Moins lumineux</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Plus lumineux</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Impossible de modifier la luminosité de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Choisir les données</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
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
        <translation>Choisir le lot</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numéro de lot&#xa0;:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Impossible de sélectionner l&apos;analyte</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Veuillez choisir une date</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Sélectionnez vos variantes de test</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Vous pourrez modifier votre sélection plus tard</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Ajouter un type de test</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 importé avec succès</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Échec de l&apos;import&#xa0;!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Erreur de format du code QR&#xa0;!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 est déjà disponible</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Erreur d&apos;import de %1&#xa0;!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Récupération des types de test disponibles&#xa0;!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Veuillez ajouter un nouveau type de test en scannant le code QR fourni dans le kit de test.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanais</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macédonien</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Suisse allemand</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Choisissez votre langue</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Mettre à jour les langues via USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Le changement de langue nécessite un redémarrage. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Fichier du pack de langue introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Erreur d&apos;import du pack de langue&#xa0;!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Langue importée, veuillez redémarrer pour terminer la mise à jour&#xa0;!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Choisissez le type d&apos;échantillon</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Veuillez d&apos;abord effectuer un nouveau test</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Choisissez une connexion Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Connexion, veuillez patienter</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Se connecter à</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Mot de passe Wi-Fi pour %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Mot de passe non valide&#xa0;!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Connexion à </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Échec de la connexion Wi-Fi, vérifiez le mot de passe</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Mot de passe Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Connexion à </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Choisir les types de test</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Test de vérification</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Connexion à Internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Config. imprimante</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Config. code QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Config. commentaires</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Config. ID échantillon</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Config. ID opérateur</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Config. incubateur</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Config. micro-interrupteur</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Date &amp;&amp; heure</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Luminosité de l&apos;écran</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Cloud Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Voulez-vous activer l&apos;impression&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Voulez-vous activer les commentaires&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Voulez-vous activer le scan des codes QR&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Voulez-vous activer l&apos;export des données vers le LIMS&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Voulez-vous activer l&apos;ID échantillon&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Voulez-vous activer l&apos;ID opérateur&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Voulez-vous activer l&apos;incubateur&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Voulez-vous activer le micro-interrupteur&#xa0;?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Fonction «&#xa0;Lecture seule&#xa0;»</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Vous pourrez modifier ce choix plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Activé&#xa0;: les options «&#xa0;Lecture seule&#xa0;» et «&#xa0;Incuber et lire&#xa0;» s&apos;affichent pendant le test</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Désactivé&#xa0;: seule l&apos;option «&#xa0;Incuber et lire&#xa0;» s&apos;affiche pendant le test</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Se connecter au cloud Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Ignorer pour l&apos;instant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Voulez-vous vraiment vous déconnecter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Voulez-vous vraiment ignorer cette étape&#xa0;?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Une connexion Internet maintient le lecteur à jour et sécurisé. Vous pourrez modifier ce choix plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Oui, ignorer pour l&apos;instant</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Me connecter à Internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Sans connexion au compte, le lecteur reste sans sécurité. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Oui, ignorer</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Une mise à jour du logiciel peut effacer les données du lecteur. Veuillez d&apos;abord sauvegarder vos données.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Recherche de mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Veuillez rétablir la connexion Internet</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Nouvelle version trouvée. Voulez-vous voir la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>Le logiciel le plus récent est déjà installé sur l&apos;appareil, aucune version plus récente n&apos;est disponible sur le cloud.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Connexion réseau faible, délai dépassé&#xa0;! Continuer ou annuler le téléchargement&#xa0;?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>Le téléchargement n&apos;est pas terminé. Voulez-vous l&apos;arrêter&#xa0;?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Mettre à jour
quand même</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Contrôle de la température</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Saisissez la température affichée sur le thermomètre externe</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Température mesurée</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Erreur de saisie, veuillez vérifier&#xa0;!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Veuillez attendre que la température se stabilise sur le thermomètre externe avant de saisir la température affichée. Cela peut prendre 1 à 2 minutes.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Effacer données</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Limite intégrale</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Efficacité chauffe</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Bande régulation</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Échec de l&apos;envoi, veuillez renvoyer.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Reçu</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Commenter</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Date et heure&#xa0;:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID opér.&#xa0;:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID échant.&#xa0;:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Annotation&#xa0;:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR&#xa0;:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Numéro de lot&#xa0;:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Concentration&#xa0;:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marquer comme contrôle positif</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Relire le test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test négatif</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test positif</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test non valide</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test faiblement positif</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Lancer le second test de confirmation</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Lancer un nouveau test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Lancer le test de confirmation</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Marquer comme</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>Le test n&apos;est pas entièrement développé et nécessite une incubation supplémentaire. Les résultats s&apos;afficheront bientôt.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>Le test n&apos;est pas valide. Pour plus d&apos;instructions, contactez votre responsable.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Voulez-vous vraiment revenir sans terminer la confirmation&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Voulez-vous vraiment marquer le test comme suit&#xa0;?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Résultat imprimé</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Réglage date et heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Échec du réglage de l&apos;heure système&#xa0;!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Mise à jour programme</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>MàJ programme</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>MàJ réseau</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>MàJ écran démarrage</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>MàJ BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>MàJ axe X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>MàJ axe Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>MàJ temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Aucune clé USB trouvée, veuillez en insérer une et réessayer...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Dossier Update introuvable...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>MàJ BIN&#xa0;: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Installation de la mise à jour, n&apos;éteignez pas l&apos;appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Mise à jour terminée&#xa0;!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Mise à jour du BIN, veuillez patienter...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Nouveau programme introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Erreur de format du fichier BIN&#xa0;!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Échec de la copie du nouveau programme&#xa0;!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Mise à jour du programme, veuillez patienter...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>Le paquet de mise à jour ne correspond pas&#xa0;!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Copie du programme, veuillez patienter...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programme copié</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Veuillez redémarrer l&apos;appareil pour terminer la mise à jour...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Mise à jour de l&apos;écran de démarrage, veuillez patienter...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Mise à jour de l&apos;écran de démarrage, veuillez patienter...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Fichier d&apos;écran de démarrage introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Échec de la mise à jour de l&apos;écran de démarrage&#xa0;!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Écran de démarrage mis à jour&#xa0;!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Préparation du redémarrage, veuillez patienter...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>La carte électronique n&apos;a pas répondu à la mise à jour du micrologiciel.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Aucune clé USB trouvée, vérifiez que la clé USB est insérée et réessayez...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Dossier Update introuvable...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Le paquet de mise à jour ne correspond pas&#xa0;!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Erreur de format du fichier BIN&#xa0;!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Erreur de copie du fichier BIN&#xa0;!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Paquet introuvable. Vérifiez que le paquet tar se trouve dans le dossier Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Échec de la copie du nouveau programme&#xa0;!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Voulez-vous redémarrer l&apos;appareil maintenant pour terminer la mise à jour&#xa0;?
Pour éviter toute perte de données, exportez vos enregistrements de test avant le redémarrage.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Mise à jour USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Mise à jour réseau</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Réinit. usine</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Une mise à jour du logiciel peut effacer les données du lecteur. Veuillez d&apos;abord sauvegarder vos données.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Mettre à jour
quand même</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Mise à jour du programme, veuillez patienter...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Mot de passe incorrect&#xa0;!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>La base de données n&apos;a pas pu être réinitialisée. Les paramètres sont réinitialisés, les enregistrements de test sont conservés.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Vérification recommandée</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Lancer la vérification</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Un test de vérification est recommandé à ce stade. Munissez-vous d&apos;un thermomètre et d&apos;une bandelette de vérification avant le test. Vous pouvez aussi planifier les tests de vérification dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Saisissez le mot de passe de la connexion Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Rédigez un commentaire sur votre résultat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Infos sur le test</translation>
    </message>
</context>
</TS>
