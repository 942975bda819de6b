<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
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
        <translation>Editar série</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Introduza o número de série</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de série:</translation>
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
        <translation>Introduza o ID da amostra</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Amostras em espera ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Atualização da curva</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Rede</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>A fazer cópia de segurança da placa do prato rotativo, aguarde!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>A fazer cópia de segurança da placa de controlo de teste, aguarde!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>A fazer cópia de segurança da placa de canais, aguarde!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>A recuperar a placa de controlo de teste, aguarde!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>A restaurar a placa do prato rotativo, aguarde!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>A restaurar a placa de canais, aguarde!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Erro de comunicação, falha na cópia do parâmetro 1 da placa de controlo de teste!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Erro de comunicação, falha na cópia do parâmetro 2 da placa de controlo de teste!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Erro de comunicação, falha na recuperação do parâmetro 1 da placa de controlo de teste!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Erro de comunicação, falha na recuperação do parâmetro 2 da placa de controlo de teste!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Cópia de dados
placa do prato</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Cópia de dados
placa de controlo</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Cópia de dados
placa de canais</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Recuperar dados
placa do prato</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Recuperar dados
placa de controlo</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Recuperar dados
placa de canais</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Fazer cópia da placa de controlo de teste?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>A copiar o parâmetro 1 da placa de controlo de teste…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Restaurar os parâmetros da placa de controlo de teste?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>A iniciar recuperação dos dados 1 da placa de controlo…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Restaurar os parâmetros da placa do prato rotativo?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Restaurar os parâmetros da placa de canais?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Fazer cópia da placa do prato rotativo?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Substituir a placa de canais?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Os dados devolvidos não são JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Ligação de rede fraca, tempo de ligação esgotado</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Erro ao iniciar sessão, mensagem de erro:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Erro ao iniciar sessão</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Um valor de sessão contém uma quebra de linha</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Utilizador, palavra-passe ou ID de cliente demasiado longo</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Erro ao obter tipos de teste!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Erro de formato dos dados JSON devolvidos: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Erro ao obter info do local</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Falha na verificação do pacote de atualização, transfira-o novamente!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Falha ao transferir o pacote de atualização, tente novamente</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Erro de formato dos dados JSON devolvidos: id não é um número inteiro</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Utilizador ou palavra-passe demasiado longos para iniciar sessão por Wi-Fi. Cada um admite no máximo %1 caracteres; uma letra acentuada ou não latina conta como duas, um carácter chinês como três.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Info de CQ: introduza-a manualmente ou importe um cartão ID de CQ!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Tiras:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Tira:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importar cartão ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>CQ</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Parar CQ</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registos</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>Por T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>Por T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>Info de CQ:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Posição ref. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Posição ref. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Alvo C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Limiar C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Método de CQ:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Limiar (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Resultado do CQ:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>Valor C</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valor T</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valor T/C</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>CQ em curso...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>O analito de CQ expirou!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>Info de CQ importada!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>Sem info de CQ!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Empurre a tira até ao fim!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>Teste individual em curso!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Teste em série em curso!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Iniciar CQ</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Execute primeiro o CQ!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Tira %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>CQ aprovado</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>CQ reprovado, contacte o fabricante!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Reprovado: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Tira simples</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Cassete</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Intervalo: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Cartão antigo</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Cartão novo</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Teste cassete</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Teste tira</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Entrada inválida, verifique!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Guardado!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Alterações não guardadas. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Repor as posições C/T predefinidas?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Reposto!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n linha:</numerusform>
            <numerusform>%n linhas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valor T/C</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>A testar...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Falha ao guardar o resultado do teste!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>Sem cópia completa dos parâmetros da placa de controlo de teste, recuperação recusada!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>Falha ao iniciar CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Falha ao importar o cartão ID, tente novamente!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Falha na cópia dos parâmetros, tente novamente!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>A copiar o parâmetro 2 da placa de controlo de teste…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Cópia dos parâmetros concluída, prossiga com a substituição da placa!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Dados enviados e recebidos diferentes, falha na recuperação do parâmetro 1!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>A iniciar recuperação dos dados 2 da placa de controlo…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Recuperação dos dados da placa de controlo concluída!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>A ler ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>Nenhuma imagem de firmware para enviar à placa.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>A imagem de firmware excede %1 bytes.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>A placa deixou de responder durante a atualização.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>A placa pediu a página %1 de uma imagem de %2 páginas.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Não é possível ler a página %1 da imagem de firmware.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>A placa não conseguiu apagar a memória flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>A placa enviou um pedido desconhecido (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>A placa não concluiu a atualização em %1 segundos.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>A placa continuou a pedir a página %1 da imagem.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Uniformidade</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Div. CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Ouro</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescência</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Freq. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Atraso fase</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Freq. amost.</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Resolvida tempo</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Pontos quânticos</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Curso motor</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Atraso leit. código</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Atraso leit. tira</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Ajuste atraso</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Janela leitura</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Fonte de luz 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Fonte de luz 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Pontos amost.</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Freq. código</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Atraso 2 LED</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Código laser interno</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Código 1D espelho</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Código 2D espelho</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fluor. resolvida
no tempo</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fluor. pontos
quânt.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Escrever
parâmetros</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Ler parâmetros</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Ganho fluorescência</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Ganho ouro</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Uniformid. fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Uniformid. ouro</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Tira %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Ganho do sinal</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Ler parâmetros</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Escrever parâmetros</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Entrada inválida, verifique!</translation>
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
        <translation>Pos. real CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valor CT</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analito</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID do operador</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Subanalito</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>A exportar dados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID do operador</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Tipo de teste</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Resultado global</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substância</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Resultado</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Rácio</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Substância</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Resultado</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Rácio</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Substância</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Resultado</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Rácio</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Substância</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Resultado</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Rácio</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Substância</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Resultado</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Rácio</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Valor</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_PosReal</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_PosReal</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_PosReal</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_PosReal</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_PosReal</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_PosReal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Positivo fraco</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>N.º série do leitor</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Versão software do leitor</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervalo de testes</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensidade da linha</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Bem-sucedida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhada</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodagem</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Conc. predef.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Teste automático</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Enviar para a nuvem</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Enviar para LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>ID amostra auto</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funções do utilizador</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funções do equipamento</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Verif. posição cartão</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Modo laboratório</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>N.º cliente</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao guardar</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Aquecimento incubação</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Modo código QR interno</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>O ID é demasiado longo. Cabem no máximo %1 caracteres; um carácter chinês, grego ou cirílico ocupa o espaço de dois.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Caracteres que o registo não consegue guardar: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bytes que não formam nenhum carácter: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Caracteres de controlo (não visíveis): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Ganho concentração</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Formato inválido, introduza novamente!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Repor o ganho predefinido de todos os analitos?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Repor o ganho predefinido de todos os lotes?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Repor os intervalos de ref. predefinidos dos analitos?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Nota: toque na lista para editar o ganho</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar config.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>N.º analito</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lote código</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nome analito</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lote reagente</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Nota: toque na lista para editar o intervalo de referência</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>A ler nova curva, aguarde...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>N.º analito</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Lote código</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nome analito</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lote reagente</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Selecione um analito!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Erro no armazenamento de dados. É necessário repor as definições de fábrica e todos os dados serão perdidos. Continuar?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Idioma importado, reinicie para concluir a atualização!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>A cassete foi retirada, inicie o teste novamente.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Pronto, inicie o teste!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Teste individual</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analitos</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Teste em série</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>A instalar, aguarde...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Curva de temperatura</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Erro da memória flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Erro ao guardar parâmetros do canal</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Falhou um componente de deteção, contacte a assistência</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Falha na soma de verificação do canal, erro de configuração</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>O canal não corresponde ao fabricante 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Erro no valor de parâmetro do canal</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Erro do motor</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensor de temperatura anómalo!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Tempo esgotado no comando de amostragem</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Erro do equipamento</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>Sem cartão ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Sem dados!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Falha na importação!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analito: %1  Lote: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Erro de comunicação CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>O módulo de aquecimento está anómalo!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analito %1-%2 importado
 Analito: %3  Lote: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>A instalação falhou em %1 arranques seguidos.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>O firmware da placa %1 não foi instalado: %2 Foi posto de parte e não voltará a ser instalado.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Tem %1 bytes, e um firmware de placa tem de %2 a %3 bytes.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>O firmware da placa %1 não foi instalado: %2 Foi eliminado.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Mudar o idioma requer reiniciar. Continuar?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Memorizar palavra-passe</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Sessão automática</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Utilizador ou palavra-passe incorretos!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Falha na comunicação com o mecanismo, verifique o equipamento!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Cartão ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Posição leitura</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Ler doc.
identidade</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centrar ponto</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Sensor posição</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Teste de carga</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Falha no envio CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>A gravar ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Erro do cartão ID: nenhum cartão ID detetado</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Erro do cartão ID: sem dados</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Leitura/escrita do cartão ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Erro de leitura/escrita do cartão ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Pretende reiniciar agora o equipamento para concluir a atualização?
Para evitar a perda de dados, exporte os registos de teste antes de reiniciar.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Adicione um novo tipo de teste digitalizando o código QR fornecido no kit de teste.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Definições de rede</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Endereço IP do PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Porta do PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Falha na ligação!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Erro ao obter o URL de transferência!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Falha ao obter a informação de atualização</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>A lente do leitor está suja, contacte o seu responsável!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>O teste não está bem inserido ou a lente do leitor está suja. Volte a inserir o teste; se a mensagem voltar, contacte o seu responsável!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Definições LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Porta LIS</translation>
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
        <translation>IP remoto</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Porta remota</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>Protocolo LIS</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protocolo 1 (1 canal)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protocolo 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Enviar para LIS após cada teste</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Software do PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Doc. identidade</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Analista</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Hora impr.</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo amostra</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Instituição</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>N.º documento</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>N.º lote</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Hora de colheita</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Interv. ref.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Conteúdo impresso</translation>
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
        <translation>A porta da impressora não está aberta: nada foi impresso.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>A impressora não recebeu a impressão completa.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Bem-sucedida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhada</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Data/hora: </translation>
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
        <translation>Verificação: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linhas</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linhas</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linhas</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linhas</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Tipo de teste: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Relatório de teste</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Alvo C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Limiar C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Limiar (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Hora do CQ</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Resultado do CQ</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valor T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Alvo T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Limiar T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valor T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Alvo T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Limiar T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>Não há registo anterior</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Não foi possível ler o registo anterior</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>Não há registo seguinte</translation>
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
        <translation>1.ª confirmação</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2.ª confirmação</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejeitado</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Controlo positivo</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Controlo animal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Positivo fraco</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>Pen USB não encontrada!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Falha ao obter os tipos de teste</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Intervalo de referência</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>N.º produto (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Cartão 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Cartão 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Cartão 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Cartão 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Cartão 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo amostra</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Nota: separe vários intervalos com ponto e vírgula (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Número de analito errado!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao guardar</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Repor os intervalos de referência predefinidos?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Falha ao repor</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N.º doc.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masc.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Fem.</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID amostra:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Idade:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Guardado</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Ler documento de identidade</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Info do analito</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID amostra:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N.º doc.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Masc.</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Fem.</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Idade:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Analista:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Eliminar %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Analito: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>Sem dados para o analito %1, lote %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Sair do modo</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Introduza a palavra-passe de administrador</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Palavra-passe errada, introduza-a novamente!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Modo de fábrica</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>Hora sistema</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Rede</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Nota: o equipamento só aquece. Um alvo abaixo da temperatura ambiente não pode ser mantido com exatidão!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Alvo atual (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Alvo</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Compensação</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Temperatura alvo fora do intervalo</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura definida</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Hora</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Falha ao definir a hora do sistema!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>Pos. C/T</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Exportar
registo</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Repor as definições de fábrica?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Falha ao copiar logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Falha ao copiar log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Cópia concluída!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Falha ao guardar o firmware, transfira-o novamente!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>O novo firmware foi transferido. Reiniciar agora o equipamento para concluir a atualização?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>A transferência do firmware está concluída, pretende instalar a atualização agora? O equipamento reinicia automaticamente após a instalação.</translation>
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
        <translation>Definições WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>WLAN atual</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>WLAN disponíveis</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>A ligar, aguarde</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Ligar a</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Palavra-passe de %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Palavra-passe errada!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>A ligar a </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Mais claro</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Mais escuro</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Brilho: nível %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Escolha o teste a executar</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Ler nova curva</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Não foi possível selecionar o analito</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>Como pretende ligar-se à Internet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Ligar por cabo Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Ignorar por agora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Selecione o método de exportação</translation>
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
        <translation>Cancelar</translation>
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
        <translation>Espaço</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Retrocesso</translation>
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
        <translation>Fechar</translation>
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
        <translation>Fechar</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation>Sincronizado:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pág. acima</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pág. abaixo</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Positivo fraco</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Exportação de dados concluída!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Erro na exportação de dados!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Selecionar dados a exportar</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Todos os dados</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Selecionar dados</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Sem dados!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Palavra-passe errada!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Tem a certeza de que pretende limpar o registo?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Registo limpo com sucesso!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Falha ao limpar o registo!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Registos de teste</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Executar teste</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Iniciar sessão </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Recomenda-se agora um teste de verificação. Tenha à mão um termómetro e uma tira de verificação antes de executar o teste. Pode iniciar testes de verificação nas definições.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Palavra-passe errada!</translation>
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
        <translation>O tempo de resposta esgotou, tente novamente!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>O pedido falhou, mensagem de erro:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Erro de comunicação da interface</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Os dados devolvidos não são JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Erro de formato dos dados JSON devolvidos</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token não é uma cadeia de texto</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Erro de formato dos dados JSON devolvidos: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Erro de formato dos dados JSON devolvidos: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Erro de formato dos dados JSON devolvidos: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Erro de formato dos dados JSON devolvidos: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Erro de formato dos dados JSON devolvidos!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Erro de formato dos dados JSON devolvidos: id não é um número inteiro</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Erro de formato dos dados JSON devolvidos: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Erro ao iniciar sessão, mensagem de erro:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Erro ao iniciar sessão</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Erro ao obter informação do utilizador, mensagem de erro:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Falha ao obter informação do utilizador</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Falha ao obter tipos de teste, mensagem de erro:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Falha ao obter os tipos de teste</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Erro de formato dos dados JSON devolvidos: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analitos do local não guardados</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Falha ao obter informação do local, mensagem de erro:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Falha ao obter informação do local</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Falha ao obter informação de atualização, mensagem de erro:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Ligue o cabo de rede e tente novamente</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Falha na ligação de rede!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>a resposta excede %1 bytes</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>o servidor respondeu %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>o cabeçalho da resposta excede %1 bytes</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>a resposta não é HTTP válido</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>o endereço não é um endereço http ou https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>a resposta não indica o seu comprimento</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>a resposta está codificada (%1) e não pode ser lida</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Linha %1 não importada (ID da amostra %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>O nome é demasiado longo. Cabem no máximo %1 caracteres; um carácter chinês, grego ou cirílico ocupa o espaço de dois.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>A leitura parou na linha %1: a célula %2 está vazia ou não contém texto. Nem essa linha nem as linhas abaixo foram lidas.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>As linhas abaixo da linha %1 não foram lidas: são lidas no máximo %2 linhas de informação de amostras de cada vez.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>O número do documento é demasiado longo. Cabem no máximo %1 caracteres; um carácter chinês, grego ou cirílico ocupa o espaço de dois.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Temporizador de suspensão</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Parar o aquecimento quando não são feitos testes</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1,5 horas</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2,5 horas</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 horas</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3,5 horas</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4,5 horas</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 horas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Hora de início da incubação</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Selecione a hora a que a incubadora começa a aquecer todos os dias</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Adicionar hora</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Config. da incubadora</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Hora de início da incubação</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Temporizador de suspensão</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Função só leitura</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Coloque o termómetro na área de incubação da cassete conforme indicado no manual</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>O módulo de aquecimento está anómalo!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensor de temperatura anómalo!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>O dispositivo está a aquecer até à temperatura alvo, aguarde um pouco e tente novamente!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Retire o termómetro e insira a tira de verificação</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>A verificar a ligação à Internet</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>O leitor está a sincronizar com a nuvem</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>A obter tipos de teste da nuvem</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>A transferir, aguarde</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Tem a certeza de que pretende marcar como controlo positivo?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marcar como controlo positivo</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Marcar como controlo animal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Só pessoal qualificado deve alterar as definições de rede</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Obter endereço IP automaticamente</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP do equipamento</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Gateway predefinido</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Introduza o número da página</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Há um erro na entrada, verifique!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Intervalo de páginas incorreto!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Escolha o tipo de teste</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linhas</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linhas</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linhas</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linhas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Sincronizado:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Histórico de verificação</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pág. acima</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pág. abaixo</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervalo de testes</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Bem-sucedida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhada</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Exportação de dados concluída!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Erro na exportação de dados!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>Sem dados!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Retire o termómetro e insira a cassete padrão de 5 linhas</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Insira a cassete padrão de 5 linhas</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Teste de verificação em curso!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Erro do motor, reinicie!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Insira o teste corretamente!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Resultados da verificação</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Para uma verificação bem-sucedida, a temperatura e a verificação têm de estar dentro dos limites. &#x2028;&#x2028;O leitor tem de estar dentro do intervalo de rácio 1,0&#xa0;±&#xa0;0,1 para cada linha de teste e a temperatura dentro de ±&#xa0;2,0 graus.</translation>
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
        <translation>Comentar</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Resultados da verificação</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Uma verificação falhada indica que a incubadora ou o scanner não funcionam conforme as especificações. Contacte o seu supervisor.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Uma verificação bem-sucedida confirma que a incubadora e o scanner funcionam conforme as especificações.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data e hora:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Estado do envio:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Leitura:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimir resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>Pos. CT</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>Pos. real CT</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>Valor CT</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>Valor T/C</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verificação bem-sucedida</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verificação falhada</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 linhas</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 linhas</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 linhas</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 linhas</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Bem-sucedida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhada</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Não sincronizado</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Pronto para iniciar o teste</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Incubar e ler</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Só leitura</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Teste:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID amostra:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Incubar e ler</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Pronto para reler o teste</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Ajuste a tira de teste e releia o teste</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Pronto para o teste de confirmação</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Pronto para o 2.º teste de confirmação</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Prepare uma nova amostra incubada</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Prepare uma nova amostra</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Aplique o leite na cassete e insira-a totalmente no leitor</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Erro do motor, reinicie!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>Teste em série em curso!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>O módulo de aquecimento está anómalo!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Sensor de temperatura anómalo!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>O controlo de temperatura está desligado. Pretende ligá-lo?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>A digitalizar código QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Não é possível ler o código QR. Insira a cassete totalmente no leitor.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>O código QR da cassete já foi utilizado. Insira uma nova cassete.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>O tipo de teste selecionado não corresponde ao código QR da cassete.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Insira o teste corretamente!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Executar teste de confirmação</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Executar 2.º teste de confirmação</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Executar novo teste</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>A cassete inserida já foi incubada. Prossiga apenas com a leitura do teste.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>A incubar %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>A cassete foi retirada, inicie o teste novamente.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>A testar!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Cancelar o teste?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Temperatura alvo: %1 ainda não atingida, aguarde...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>A digitalizar código QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Ignorar por agora</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Digitalize o código QR para continuar</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Digitalize o código QR da nova amostra </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>incubada para continuar</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>O código QR já foi digitalizado</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>O analito não corresponde!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>A digitalizar código QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Digitalizar</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>Não é possível ler o código QR. Insira a cassete totalmente no leitor.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>O código QR da cassete já foi utilizado. Insira uma nova cassete.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>O tipo de teste selecionado não corresponde ao código QR da cassete.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Aplique o leite na cassete&#x2028;e insira-a totalmente no leitor</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Digitalize ou introduza o seu ID de operador</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Digitalize ou introduza a info do teste</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID do operador</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID da amostra</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Agendar teste de verificação</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Introduza o número de testes a efetuar entre cada verificação</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Número de testes</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Iniciar verificação agora</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Histórico de verificação</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Há um erro na entrada, verifique!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>O número de testes tem de ser maior que zero!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Guardado com sucesso!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Recomenda-se um teste de verificação pelo menos uma vez por mês. Tenha à mão um termómetro e uma cassete padrão antes de executar o teste.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Brilho do ecrã</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Menos brilho</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Mais brilho</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>Não foi possível alterar o brilho do ecrã.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Selecionar dados</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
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
        <translation>Escolha o lote</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Número de lote:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Não foi possível selecionar o analito</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Selecione uma data</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>data:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Selecione as variantes de teste</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Pode sempre editar a seleção mais tarde</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Adicionar tipo de teste</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 importado com sucesso</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Falha na importação!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>Erro no formato do código QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 já está disponível</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>Erro ao importar %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>A obter tipos de teste disponíveis!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Adicione um novo tipo de teste digitalizando o código QR fornecido no kit de teste.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estónio</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanês</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedónio</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Alemão suíço</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Selecione o idioma pretendido</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Atualizar idiomas por USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Mudar o idioma requer reiniciar. Continuar?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Ficheiro do pacote de idioma não encontrado!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Erro ao importar o pacote de idioma!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Idioma importado, reinicie para concluir a atualização!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Selecione o tipo de amostra</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Conclua primeiro um novo teste</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Selecione uma ligação Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Digitalizar</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>A ligar, aguarde</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Ligar a</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Palavra-passe Wi-Fi de %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Palavra-passe inválida!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>A ligar a </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Falha na ligação Wi-Fi, verifique a palavra-passe</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Palavra-passe Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Palavra-passe errada!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>A ligar a </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Selecionar idioma</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Selecionar tipos de teste</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Teste de verificação</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Ligar à Internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Config. impressora</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Config. código QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Config. comentários</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Config. ID amostra</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Config. ID operador</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Config. incubadora</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Config. microinterruptor</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Data &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Brilho do ecrã</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Nuvem Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Palavra-passe errada!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Pretende ativar a impressão?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Pretende ativar os comentários?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Pretende ativar a leitura de códigos QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Pretende ativar a exportação de dados para o LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Pretende ativar o ID da amostra?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Pretende ativar o ID do operador?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Pretende ativar a incubadora?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Pretende ativar o microinterruptor?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Função só leitura</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Pode sempre alterar isto mais tarde nas definições.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Ligado: verá as opções &apos;Só leitura&apos; e &apos;Incubar e ler&apos; durante o teste</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Desligado: verá apenas a opção &apos;Incubar e ler&apos; durante o teste</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Iniciar sessão na nuvem Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Utilizador ou palavra-passe errados, tente novamente</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Ignorar por agora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Tem a certeza de que pretende terminar sessão?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Tem a certeza de que pretende ignorar este passo?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>A ligação à Internet garante que o leitor de bancada está atualizado e seguro. Pode sempre alterar isto mais tarde nas definições.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Sim, ignorar por agora</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Quero ligar-me à Internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Se ignorar o início de sessão, o leitor fica sem segurança. Tem a certeza de que pretende continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Sim, ignorar</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Instalar agora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>A aguardar...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>A transferir...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Uma atualização de software pode apagar os dados do leitor. Faça primeiro uma cópia de segurança dos dados.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>A procurar atualizações de software</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Restabeleça a ligação à Internet</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Foi encontrada uma nova versão, pretende ver a atualização?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>O equipamento já tem o software mais recente instalado e não existe versão mais nova na nuvem.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Ligação de rede fraca, tempo esgotado! Continuar ou cancelar a transferência?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>A transferência não foi concluída. Pretende parar a transferência?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Atualizar
assim mesmo</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Verificação da temperatura</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Introduza a temperatura indicada no termómetro externo</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Temperatura medida</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Há um erro na entrada, verifique!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Certifique-se de que a temperatura estabilizou no termómetro externo antes de introduzir a temperatura indicada. Pode demorar 1-2 minutos.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Limpar dados</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Limite integral</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Eficiência aquecim.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Banda controlo</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Falha no envio, envie novamente.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Recebido</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Comentar</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data e hora:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID amostra:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Estado do envio:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Anotação:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Número de lote:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Concentração:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marcar como controlo positivo</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Reler teste</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Não sincronizado</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Teste negativo</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Teste positivo</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Teste inválido</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Teste positivo fraco</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Executar 2.º teste de confirmação</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimir resultado</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Executar novo teste</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Executar teste de confirmação</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Marcar como</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>O teste não se desenvolveu totalmente e requer incubação extra. Os resultados serão mostrados em breve.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>O teste é inválido. Para mais orientações, contacte o seu responsável.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Tem a certeza de que pretende voltar sem concluir a confirmação?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Tem a certeza de que pretende marcar o teste como um dos seguintes?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Resultado impresso</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Configurar data e hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Falha ao definir a hora do sistema!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Atualização do programa</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Atualizar programa</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Atualização rede</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Atualizar arranque</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Atualizar BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Atualizar eixo X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Atualizar eixo Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Atualizar temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>Pen USB não encontrada, insira uma e tente novamente...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Pasta Update não encontrada...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Atualizar BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>A atualização está a ser instalada, não desligue o equipamento!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>A atualizar o BIN, aguarde...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>Novo programa não encontrado!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>Erro de formato do ficheiro BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Falha ao copiar o novo programa!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>A atualizar o programa, aguarde...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>O pacote de atualização não corresponde!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>A copiar o programa, aguarde...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programa copiado</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Reinicie o equipamento para concluir a atualização...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>A atualizar o ecrã de arranque, aguarde...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>A atualizar o ecrã de arranque, aguarde...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Ficheiro de arranque não encontrado!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Falha ao atualizar o ecrã de arranque!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Ecrã de arranque atualizado!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>A preparar o reinício, aguarde...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>A placa não respondeu à atualização do firmware.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>Pen USB não encontrada, certifique-se de que está inserida e tente novamente...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Pasta Update não encontrada...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>O pacote de atualização não corresponde!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>Erro de formato do ficheiro BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>Erro ao copiar o ficheiro BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Pacote não encontrado. Verifique se o pacote tar está na pasta Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Falha ao copiar o novo programa!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Pretende reiniciar agora o equipamento para concluir a atualização?
Para evitar a perda de dados, exporte os registos de teste antes de reiniciar.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Atualização USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Atualização rede</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Repor fábrica</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Uma atualização de software pode apagar os dados do leitor. Faça primeiro uma cópia de segurança dos dados.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Atualizar
assim mesmo</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>A atualizar o programa, aguarde...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Palavra-passe errada!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>Não foi possível repor a base de dados. As definições foram repostas, os registos de teste foram mantidos.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verificação recomendada</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Iniciar verificação agora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Recomenda-se agora um teste de verificação. Tenha à mão um termómetro e uma tira de verificação antes de executar o teste. Também pode agendar testes de verificação nas definições.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Introduza a palavra-passe da ligação Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Escreva um comentário sobre o resultado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Info do teste</translation>
    </message>
</context>
</TS>
