<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>LAN MAC Address:</source>
        <translation>LAN MAC Address:</translation>
    </message>
    <message>
        <source>WLAN MAC Address:</source>
        <translation>WLAN MAC Address:</translation>
    </message>
    <message>
        <source>Serial Edit</source>
        <translation>Serial Edit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Input the serial number</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Serial number:</translation>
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
        <translation>Enter the sample ID</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Samples waiting ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Curve update</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Network</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Backing up the turntable control board, please wait!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Currently backing up the test control board, please wait!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Backing up the channel board, please wait!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Currently recovering the test control board, please wait!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Restoring the turntable control board, please wait!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Restoring the channel board, please wait!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Communication error, backup of test control board parameter 1 failed!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Communication error, backup of test control board parameter 2 failed!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Communication error, recovery of test control board parameter 1 failed!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Communication error, recovery of test control board parameter 2 failed!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Turntable board
data backup</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Test control board
data backup</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Channel board
data backup</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Turntable board
data recovery</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Test control board
data recovery</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Channel board
data recovery</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>Back up the test control board?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Backing up test control board parameter 1…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>Restore the test control board parameters?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Starting to recover test control board data 1…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>Restore the turntable control board parameters?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>Restore the channel board parameters?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>Back up the turntable control board?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>Replace the channel board?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>The returned data is not JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Poor network connectivity, connection timeout</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Sign-in error, error message:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Sign-in error</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>A sign-in value holds a line break</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>User name, password or client ID too long</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>Get test types error!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Returned JSON data format error: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Get site info error</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Update package verification failed, please download again!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Failed to download the update package, please try again</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Returned JSON data format error: id is not an integer</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>QC information: enter it by hand or import a QC ID card!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>Strips:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Strip:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Import ID card</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>QC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Stop QC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>按T/C</source>
        <translation>By T/C</translation>
    </message>
    <message>
        <source>按T</source>
        <translation>By T</translation>
    </message>
    <message>
        <source>质检信息：</source>
        <translation>QC information:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>C ref. position</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>T ref. position</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>C target</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C threshold (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>QC method:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Threshold (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>QC result:</translation>
    </message>
    <message>
        <source>C值</source>
        <translation>C value</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T value</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C value</translation>
    </message>
    <message>
        <source>正在质检...</source>
        <translation>QC running...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>The QC item has expired!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>QC information imported!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>No QC information!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>Please push the strip all the way in!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>A single test is running!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>A batch test is running!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Start QC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>Please run QC first!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Strip %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>QC passed</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>QC failed, please contact the manufacturer!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>Failed: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Bare strip</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Cassette</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Range: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Old card</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>New card</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Cassette test</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Strip test</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Invalid input, please check!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Changes are not saved. Exit anyway?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>Restore the default C/T positions?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>Restored!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n line:</numerusform>
            <numerusform>%n lines:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C Value</translation>
    </message>
    <message>
        <source>正在测试...</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>Failed to save the test result!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>No complete parameter backup of the test control board, recovery refused!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>CAN init failed!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>ID card import failed, please try again!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Backup parameters failed, please try again!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Backing up test control board parameter 2…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Backup parameters successful, please proceed with the board replacement!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Sent and received data differ, parameter recovery 1 failed!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Starting to recover test control board data 2…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>Test control board data recovery complete!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Reading ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>No firmware image to send to the board.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>The firmware image is larger than %1 bytes.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>The board stopped answering during the update.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>The board asked for page %1 of an image of %2 pages.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>Page %1 of the firmware image cannot be read.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>The board could not erase its flash memory.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>The board sent an unknown request (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>The board did not finish the update within %1 seconds.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>The board kept asking for page %1 of the image.</translation>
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
        <translation>Consistency</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>CT div.</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescence</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Mod. freq.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Phase lag</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Time-resolved</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Quantum dot</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Motor travel</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Code scan delay</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Strip scan delay</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Scan delay trim</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Scan window</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Light source 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Light source 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Sample points</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Code rate</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>2-LED delay</translation>
    </message>
    <message>
        <source>内限位</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>外限位</source>
        <translation>Outer</translation>
    </message>
    <message>
        <source>板子动作</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>试剂条动作</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>内置激光条码</source>
        <translation>Internal laser code</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Mirror 1D code</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Mirror 2D code</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Time-resolved fl.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Quantum dot fl.</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Write parameters</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Read parameters</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Fluorescence gain</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Gold gain</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Fluor. consistency</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Gold consistency</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Strip %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Signal gain</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Read parameters</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Write parameters</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Invalid input, please check!</translation>
    </message>
</context>
<context>
    <name>CurveDlg</name>
    <message>
        <source>CT Pos</source>
        <translation>CT Pos</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT Real Pos</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT Value</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operator ID</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Batch number</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Subitem</source>
        <translation>Subitem</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Conc.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>T/C</source>
        <translation>T/C</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Exporting data</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Operator ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Time&amp;Date</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Test Type</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Overall Result</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Substance</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Result</translation>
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
        <translation>T2_Result</translation>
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
        <translation>T3_Result</translation>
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
        <translation>T4_Result</translation>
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
        <translation>T5_Result</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Ratio</translation>
    </message>
    <message>
        <source>C_Value</source>
        <translation>C_Value</translation>
    </message>
    <message>
        <source>C_RealPos</source>
        <translation>C_RealPos</translation>
    </message>
    <message>
        <source>T1_RealPos</source>
        <translation>T1_RealPos</translation>
    </message>
    <message>
        <source>T2_RealPos</source>
        <translation>T2_RealPos</translation>
    </message>
    <message>
        <source>T3_RealPos</source>
        <translation>T3_RealPos</translation>
    </message>
    <message>
        <source>T4_RealPos</source>
        <translation>T4_RealPos</translation>
    </message>
    <message>
        <source>T5_RealPos</source>
        <translation>T5_RealPos</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Weak positive</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>Reader serial no.</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Reader software version</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Test interval</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Line intensity</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Burn-in</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Preset conc.</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Auto test</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Upload to cloud</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Upload to LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>Auto sample ID</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>User functions</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Instrument functions</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Card position check</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Laboratory mode</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>Customer no.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Incubation heating</translation>
    </message>
    <message>
        <source>Inner QR code Mode</source>
        <translation>Internal QR code mode</translation>
    </message>
</context>
<context>
    <name>IdField</name>
    <message>
        <source>ID过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>The ID is too long. At most %1 characters fit; a Chinese, Greek or Cyrillic character takes the room of two.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Characters the record cannot keep: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bytes that form no character: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Control characters (not shown): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Concentration gain</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Invalid format, please enter again!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>ItemGainWidget</name>
    <message>
        <source>确定将所有项目增益恢复默认?</source>
        <translation>Reset all item gains to default?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>Reset all batch gains to default?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>Reset all item reference ranges to default?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Note: tap the list to edit the gain</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Import config</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Item no.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Code batch</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagent batch</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Note: tap the list to edit the reference range</translation>
    </message>
</context>
<context>
    <name>ItemListPage</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Reading new curve please wait...</source>
        <translation>Reading new curve, please wait...</translation>
    </message>
</context>
<context>
    <name>ItemManagerDialog</name>
    <message>
        <source>上一页</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>项目号</source>
        <translation>Item no.</translation>
    </message>
    <message>
        <source>条码批号</source>
        <translation>Code batch</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Reagent batch</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Expiry date</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>Please select an item!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Data storage error. A factory reset is required and all data will be lost. Continue?</translation>
    </message>
    <message>
        <source>阴性</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>阳性</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Language successfully imported, please reboot to complete the update!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Cassette has been removed, please start the test again.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>Ready, start test!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Single test</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>Batch test</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Installing, please wait...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Temperature curve</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Flash memory error</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Channel parameter storage error</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>A detection part has failed, please contact service</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Channel data checksum failed, configuration error</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>Channel does not match the 1788 maker</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Channel parameter value error</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Motor error</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperature sensor abnormal!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Sampling command timed out</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Instrument error</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>No ID card!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>No data!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Item: %1  Batch: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>CAN communication error: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>The heating module is abnormal!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Item %1-%2 imported
 Item: %3  Batch: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>Its install failed at %1 starts in a row.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>The board firmware %1 was not installed: %2 It was deleted.</translation>
    </message>
</context>
<context>
    <name>LanguageWidget</name>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Changing the language requires a restart. Continue?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>Wrong user name or password!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Communication with the mechanism failed, please check the instrument!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>ID card</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Scan position</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Touch</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Read ID card</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Spot centring</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Position switch</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Load test</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> CAN send failed</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Writing ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>ID card error: no ID card detected</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>ID card error: no data</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>ID card read/write OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>ID card read/write error</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Not for now</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Please add a new test type by scanning the QR code provided inside the test kit.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>PC IP address</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>PC port</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>Connection failed!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>No network</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>Get version download url error!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>Failed to get the version update information</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>The reader lens is dirty, please contact your manager!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>LIS settings</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>LIS port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>Remote IP</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Remote port</translation>
    </message>
    <message>
        <source>LIS协议</source>
        <translation>LIS protocol</translation>
    </message>
    <message>
        <source>协议1(单通道)</source>
        <translation>Protocol 1 (1 channel)</translation>
    </message>
    <message>
        <source>协议2</source>
        <translation>Protocol 2</translation>
    </message>
    <message>
        <source>测试完成自动上传LIS</source>
        <translation>Upload to LIS after each test</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>PC software</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Identity card</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Print time</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample type</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Institution</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>Batch no.</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Sampling time</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Ref. range</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Printout content</translation>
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
        <translation>Printer port is not open: nothing was printed.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>The printer did not take the whole printout.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Date/Time: </translation>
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
        <translation>Verification: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperature: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lines</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 lines</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 lines</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 lines</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Test Type: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Test report</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>C target</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>C threshold (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Threshold (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>QC time</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>QC result</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>真实位置</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>上一条</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一条</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>T value</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>T target</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>T threshold (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>T/C value</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>T/C target</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>T/C threshold (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>No previous record</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>Could not read the previous record</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>No next record</translation>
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
        <translation>1st confirmation</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2nd confirmation</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Positive control</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Animal control</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Weak positive</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>USB stick not found!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download completed</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Failed to get test types</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Reference range</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>Product no. (1~255)</translation>
    </message>
    <message>
        <source>结果数</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>卡1</source>
        <translation>Card 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Card 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Card 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Card 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Card 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample type</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Note: separate several ranges with a semicolon (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>Wrong item number!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>Restore the default reference ranges?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Restore failed</translation>
    </message>
</context>
<context>
    <name>SampleEditWidget</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>ID no.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Sample ID:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>Saved</translation>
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
        <translation>M</translation>
    </message>
    <message>
        <source>天</source>
        <translation>D</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Read identity card</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Item information</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Sample ID:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>ID no.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Tester:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source> 项目: </source>
        <translation> Item: </translation>
    </message>
</context>
<context>
    <name>ScanGunThread</name>
    <message>
        <source>没有项目 %1 ,批次 %2 信息</source>
        <translation>No data for item %1, batch %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>系统设置</source>
        <translation>System</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Exit mode</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Enter the administrator password</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Wrong password, please enter it again!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Factory mode</translation>
    </message>
</context>
<context>
    <name>SystemSettings</name>
    <message>
        <source>系统时间</source>
        <translation>System time</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Network</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Note: the instrument can only heat. A target below the ambient temperature cannot be held accurately!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Current target (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Target temperature out of range</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperature set</translation>
    </message>
</context>
<context>
    <name>TimeWidget</name>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Failed to set the system time!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>温控</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>CTPos Set</source>
        <translation>C/T Pos Set</translation>
    </message>
    <message>
        <source>EXport Log</source>
        <translation>Export Log</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>Restore the factory settings?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>Copying logbak.txt failed!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>Copying log.txt failed!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>Copy complete!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Storing the firmware failed, please download it again!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>The new firmware is downloaded. Restart the instrument now to complete the update?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</translation>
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
        <translation>WLAN settings</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>Current WLAN</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>Available WLANs</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Connecting, please wait</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Connect to</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Password for %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Connecting to </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Brighter</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Darker</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Brightness: level %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Choose test to run</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Read a new curve</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Could not select the item</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>How do you wish to connect to the internet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Connect with Ethernet cable</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Skip this for now</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>exportSelectDlg</name>
    <message>
        <source>Select your preferred export method</source>
        <translation>Select your preferred export method</translation>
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
        <translation>Cancel</translation>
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
        <translation>Space</translation>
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
        <translation>Close</translation>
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
        <translation>Close</translation>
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
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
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
        <translation>Synced:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Test Results</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positive</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Weak positive</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Data export complete!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Data export error!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Select export data</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>All data</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Select data</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>No data!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Input the password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>Are you sure you want to clear the record?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>Clear record successfully!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>Failed to clear record!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Test Records</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Run Test</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Sign in now </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running the test. You can start verification tests in settings.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Input the password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Wrong password!</translation>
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
        <translation>The response timed out, please try again!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>The request failed, error message:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Interface communication error</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>The returned data is not JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Returned JSON data format error</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token is not a string</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Returned JSON data format error: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Returned JSON data format error: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Returned JSON data format error: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Returned JSON data format error: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>Returned JSON data format error!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Returned JSON data format error: id is not an integer</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Returned JSON data format error: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Sign-in error, error message:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Sign-in error</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Error obtaining user information, error message:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>Failed to obtain user information</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>Failed to get test types, error message:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>Failed to get test types</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Returned JSON data format error: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Site items not stored</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>Failed to get site information, error message:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Failed to get site information</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>Failed to get the version update information, error message:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Please plug in the network cable and try again</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>Network connection failed!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>the answer is larger than %1 bytes</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>the server answered %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>the answer&apos;s head is longer than %1 bytes</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>the answer is not valid HTTP</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>the address is not an http or https address</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>the answer&apos;s length is not stated</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>the answer is encoded (%1) and cannot be read</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Row %1 not imported (sample ID %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>The name is too long. At most %1 characters fit; a Chinese, Greek or Cyrillic character takes the room of two.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>Reading stopped at row %1: cell %2 is empty or holds no text. Neither that row nor the rows below it were read.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>The rows below row %1 were not read: at most %2 rows of sample information are read at a time.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>The ID number is too long. At most %1 characters fit; a Chinese, Greek or Cyrillic character takes the room of two.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Set Incubation Sleep Timer</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Automatically stop heating when no tests are performed</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Hour</translation>
    </message>
    <message>
        <source>1.5 Hours</source>
        <translation>1.5 Hours</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 Hours</translation>
    </message>
    <message>
        <source>2.5 Hours</source>
        <translation>2.5 Hours</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 Hours</translation>
    </message>
    <message>
        <source>3.5 Hours</source>
        <translation>3.5 Hours</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 Hours</translation>
    </message>
    <message>
        <source>4.5 Hours</source>
        <translation>4.5 Hours</translation>
    </message>
    <message>
        <source>5 Hours</source>
        <translation>5 Hours</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>incubationStartSet</name>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Set Incubation Start Time</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Select a time for the incubator to begin heating each day</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Add Time</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Incubator Setup</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Set Incubation Start Time</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Set Incubation Sleep Timer</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Read Only Function Setting</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Place the thermometer into the cassette incubation area as specified in the manual</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>The heating module is abnormal!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperature sensor abnormal!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>The device is heating up to target temperature, please wait for a while and try again later!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Please remove the thermometer and insert the verification strip</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>internetConnectionWgt</name>
    <message>
        <source>Verifying your internet connection</source>
        <translation>Verifying your internet connection</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>The reader is synchronizing with cloud</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Collecting test types from cloud</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Downloading, please wait</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>Are you sure you want to mark this as a positive control?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Mark as positive control</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Mark as animal control</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>netset</name>
    <message>
        <source>非专业人士请勿修改网络配置</source>
        <translation>Only qualified staff should change the network settings</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Obtain IP address automatically</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>Instrument IP</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Default gateway</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Server port</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>pageInfoDialog</name>
    <message>
        <source>Please enter page number</source>
        <translation>Please enter page number</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>There is an error in the input, please check!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>Page range entered incorrectly!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Choose test type</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lines</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 lines</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 lines</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 lines</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>qc_historyWgt</name>
    <message>
        <source>Synced:</source>
        <translation>Synced:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verification history</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Test interval</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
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
        <translation>Successful</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>Data export complete!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>Data export error!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>No data!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Please remove the thermometer and insert the standard cassette with 5 lines</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Please insert the standard cassette with 5 lines</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>Verification test in progress!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motor error, please restart!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Please insert the test properly!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Verification test results</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0&#xa0;±&#xa0;0.1 ratio for each test line, and the temperature needs to be within ±&#xa0;2.0 degrees.</translation>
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
        <translation>Add comment</translation>
    </message>
    <message>
        <source>Verification test results</source>
        <translation>Verification test results</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>A successful verification confirms that both incubator and scanner are working as per specifications.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Upload status:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Reading:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Print result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>CT Pos</source>
        <translation>CT Pos</translation>
    </message>
    <message>
        <source>CT Real Pos</source>
        <translation>CT Real Pos</translation>
    </message>
    <message>
        <source>CT Value</source>
        <translation>CT Value</translation>
    </message>
    <message>
        <source>T/C Value</source>
        <translation>T/C Value</translation>
    </message>
    <message>
        <source>Verification successful</source>
        <translation>Verification successful</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verification failed</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 lines</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 lines</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 lines</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 lines</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Successful</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Out of sync</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Ready to start test</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Incubate and read</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operator ID:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Sample ID:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Incubate and Read</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Start test</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Ready to start re-read test</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Adjust the test strip and re-read the test</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Ready to start confirmation test</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Ready to start second confirmation test</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Prepare a new incubated test sample</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Prepare a new test sample</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Apply the milk on the cassette and insert the cassette fully into the reader</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Motor error, please restart!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>A batch test is running!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>The heating module is abnormal!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>Temperature sensor abnormal!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>The temperature control is not turned on, do you need to turn on the temperature control?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanning QR Code</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>The QR code cannot be read. Make sure to insert the cassette fully into the reader.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>The QR code on the cassette has already been used. Insert a new cassette.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>The selected test type does not match with the QR code on the cassette.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>Please insert the test properly!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Run confirmation test</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Run second confirmation test</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Run new test</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>The inserted cassette has been previously incubated. Please proceed with reading the test only.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Incubating %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Cassette has been removed, please start the test again.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>Testing!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>Cancel the test?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Target temperature: %1, the target temperature is not reached, please wait...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanning QR Code</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Skip this for now</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Please scan the QR code to continue</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Scan the QR code of the newly incubated </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>sample to continue</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>QR code is already scanned</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>Item does not match!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Scanning QR Code</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>The QR code cannot be read. Make sure to insert the cassette fully into the reader.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>The QR code on the cassette has already been used. Insert a new cassette.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>The selected test type does not match with the QR code on the cassette.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</translation>
    </message>
</context>
<context>
    <name>scanTestInfoWgt</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Scan or manually type in your operator ID</source>
        <translation>Scan or manually type in your operator ID</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Scan or manually type in test related info</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>Operator ID</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>Sample ID</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Schedule verification test</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Enter the number of tests you want to perform between each verification</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Number of tests</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Start verification now</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Verification history</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>There is an error in the input, please check!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>The number of tests cannot be less than or equal to zero!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>Successfully saved!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Less bright</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>More bright</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>The screen brightness could not be changed.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Select data</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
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
        <translation>Choose batch to run</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Batch number:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>Could not select the item</translation>
    </message>
</context>
<context>
    <name>selectDateTimeDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Please select a date</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>date:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Select your test variants</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>You can always edit your selection later</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Add new test type</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 successfully imported</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>Import failed!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>QR code format error!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 is already available</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>%1 import error!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>Getting available test types!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Please add a new test type by scanning the QR code provided inside the test kit.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Swiss-German</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Select the preferred language</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Update languages from USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Changing the language requires a restart. Continue?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>Language pack file not found!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>Language pack import error!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Language successfully imported, please reboot to complete the update!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Select your sample type</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Please complete a new test first</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Select a Wi-Fi connection.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Connecting, please wait</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Connect to</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Wi-Fi password for %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Invalid password!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Connecting to </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Wi-Fi connection failed, please check the password</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Wi-Fi password</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Connecting to </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Select language</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Select test types</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Verification test</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Connect to internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>QR code setup</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Comment setup</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Sample ID setup</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Operator ID setup</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Incubator setup</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Micro Switch setup</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Date &amp;&amp; Time</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Vellumix™ cloud</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Input the password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Wrong password!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>Would you like to enable printing?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>Would you like to enable commenting?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>Would you like to enable QR code scanning?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>Would you like to enable data export to LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>Would you like to enable Sample ID?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>Would you like to enable Operator ID?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>Would you like to enable incubator?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>Would you like to enable the micro switch?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Read Only Function Setting</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>You can always change this later in settings.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Not for now</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Off: You will only see &apos;Incubate and Read&apos; option during testing</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>signInCloudWgt</name>
    <message>
        <source>Sign in to the Vellumix™ Cloud</source>
        <translation>Sign in to the Vellumix™ Cloud</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Wrong username or password, please try again</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Skip for now</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>No network</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>Are you sure you want to skip this step?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Yes, skip for now</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Let me connect to the internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>If you skip the sign-in, the reader is left without security. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Yes, skip</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Install now</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Waiting...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>A software update may delete the data on the reader. Please back up your data first.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Looking for new software update</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Please establish the internet connection again</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>A new version is found, do you want to view the update?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>The instrument has the latest software already installed and there is no newer version available on Cloud.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Poor network connectivity, connection timeout! Continue or cancel this download?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The download has not been completed. Do you want to stop the download?</source>
        <translation>The download has not been completed. Do you want to stop the download?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Update
anyway</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>on</source>
        <translation>On</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Temperature check</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Manually type in the temperature displayed on the external thermometer</translation>
    </message>
    <message>
        <source>Measured temperature</source>
        <translation>Measured temperature</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>There is an error in the input, please check!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Clear data</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Integral limit</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Heating efficiency</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Control band</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Send failed, please send again.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Received</translation>
    </message>
</context>
<context>
    <name>testResultWgt</name>
    <message>
        <source>Add comment</source>
        <translation>Add comment</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>Operator ID:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Sample ID:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Upload status:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Annotation:</translation>
    </message>
    <message>
        <source>QR:</source>
        <translation>QR:</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Batch number:</translation>
    </message>
    <message>
        <source>Concentration:</source>
        <translation>Concentration:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Mark as positive control</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Re-read test</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>Out of sync</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Test is negative</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Test is positive</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Test is invalid</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Test is weak positive</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Run second confirmation test</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Print result</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Run new test</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Run confirmation test</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Mark it as</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>The test has not fully developed and needs extra incubation. Results will be displayed soon.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>The test is invalid. For further guidance, reach out to your manager.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>Are you sure you want to return without finishing the confirmation flow?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>Are you sure you want to mark test as one of the following?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Result printed</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Date &amp; Time Setup</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>Failed to set the system time!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Program update</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Update program</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Network update</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Update splash</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Update BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Update X axis</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Update Y axis</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Update temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>No USB stick found, please insert one and try again...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>Update folder not found...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Update BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>The update is being installed, please do not power off the instrument!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>Update completed!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Updating the BIN, please wait...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>New program not found!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>BIN file format error!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Copying the new program failed!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Updating the program, please wait...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>The update package does not match!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Copying the program, please wait...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Program copied</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Please restart the instrument to complete the update...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Updating the start screen, please wait...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Updating the start screen, please wait...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>Start screen file not found!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>Updating the start screen failed!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>Start screen updated!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Preparing to restart, please wait...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>The board did not answer the firmware update.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>Update folder not found...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>Update package does not match!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>BIN file format error!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>BIN file copy error!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>Cannot find the package. Please check that the tar package is in the Update folder.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>Copying the new program failed!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>USB Update</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Net Update</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>A software update may delete the data on the reader. Please back up your data first.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Update
anyway</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Updating program please wait...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>No network</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Input the password</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>The database could not be reset. The settings are reset, the test records are kept.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verification recommended</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Start verification now</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Enter the password of the Wi-Fi connection</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>writeCommentWgt</name>
    <message>
        <source>Write a comment on your result</source>
        <translation>Write a comment on your result</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Test-related info</translation>
    </message>
</context>
</TS>
