<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>联数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>靶值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>%1线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裸条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1线:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荧光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量子点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内限位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外限位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>联%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportThread</name>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>老化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>客户号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第几联</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增益</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>废卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阴性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阳性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触摸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert the test properly or the Reader Lens is polluted, please reach out your manager!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>协议2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批次号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T2: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T4: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>靶值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测量值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>1st confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第几联</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卡5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SampleInfoWidget</name>
    <message>
        <source>岁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前目标温度(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiManagerWidget</name>
    <message>
        <source>无线网络</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WLAN配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select item error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmInput</name>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmNum</name>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>←</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>historyWgt</name>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>http_pemzo</name>
    <message>
        <source>NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The response timed out, please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qc_testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target temperature: %1°C, the target temperature is not reached, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Operator ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Sample ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;A verification test is recommended at least once a month. Make sure you &lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style=&quot; font-size:14pt;&quot;&gt;have a thermometer and standard cassette at hand before runing test.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Number of tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More bright</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectBatchWgt</name>
    <message>
        <source>Choose batch to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select item error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    wi-fi password for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    wi-fi password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please make sure the temperature is stabilised on the external thermometer &lt;/p&gt;&lt;p&gt;before entering the displayed temperature. This may take 1-2 minutes.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Measured temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;line-height:120%&quot;&gt;A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can also schedule verification tests in settings. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
