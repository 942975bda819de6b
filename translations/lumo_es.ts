<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Software Version:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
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
        <translation>Editar n.º de serie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Input the serial number</source>
        <translation>Introduzca el número de serie</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>软件版本:</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>序列号:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AutoTestWidget</name>
    <message>
        <source>请输入样本编号</source>
        <translation>Introduzca el ID de muestra</translation>
    </message>
    <message>
        <source>待检样本编号( %1 )</source>
        <translation>Muestras en espera ( %1 )</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>标曲更新</source>
        <translation>Actualizar curva</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>BoardChange_opt</name>
    <message>
        <source>当前正在备份转盘控制板，请稍后！...</source>
        <translation>Haciendo copia de la placa del carrusel, ¡espere!...</translation>
    </message>
    <message>
        <source>Currently backing up the test control board, please wait!...</source>
        <translation>Haciendo copia de la placa de control de prueba, ¡espere!...</translation>
    </message>
    <message>
        <source>当前正在备份通道板，请稍后！...</source>
        <translation>Haciendo copia de la placa de canales, ¡espere!...</translation>
    </message>
    <message>
        <source>Currently recovering the test control board, please wait!...</source>
        <translation>Restaurando la placa de control de prueba, ¡espere!...</translation>
    </message>
    <message>
        <source>当前正在恢复转盘控制板，请稍后！...</source>
        <translation>Restaurando la placa del carrusel, ¡espere!...</translation>
    </message>
    <message>
        <source>当前正在恢复通道板，请稍后！...</source>
        <translation>Restaurando la placa de canales, ¡espere!...</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 1 failed!</source>
        <translation>Error de comunicación: ¡falló la copia del parámetro 1 de la placa de control de prueba!</translation>
    </message>
    <message>
        <source>Communication exception, backup test control board parameter 2 failed!</source>
        <translation>Error de comunicación: ¡falló la copia del parámetro 2 de la placa de control de prueba!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 1 failed!</source>
        <translation>Error de comunicación: ¡falló la restauración del parámetro 1 de la placa de control de prueba!</translation>
    </message>
    <message>
        <source>Communication exception, recovery test control board parameter 2 failed!</source>
        <translation>Error de comunicación: ¡falló la restauración del parámetro 2 de la placa de control de prueba!</translation>
    </message>
    <message>
        <source>转盘控制板数据备份</source>
        <translation>Placa carrusel
copia de datos</translation>
    </message>
    <message>
        <source>Test control board
data backup</source>
        <translation>Placa control prueba
copia de datos</translation>
    </message>
    <message>
        <source>通道板数据备份</source>
        <translation>Placa canales
copia de datos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>转盘控制板数据恢复</source>
        <translation>Placa carrusel
restaurar datos</translation>
    </message>
    <message>
        <source>Test control board
data recovery</source>
        <translation>Placa control prueba
restaurar datos</translation>
    </message>
    <message>
        <source>通道板数据恢复</source>
        <translation>Placa canales
restaurar datos</translation>
    </message>
    <message>
        <source>Need it back up the test control board?</source>
        <translation>¿Hacer copia de la placa de control de prueba?</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 1…</source>
        <translation>Copiando el parámetro 1 de la placa de control de prueba…</translation>
    </message>
    <message>
        <source>Need it restore the test control board parameters?</source>
        <translation>¿Restaurar los parámetros de la placa de control de prueba?</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 1…</source>
        <translation>Iniciando la restauración de los datos 1 de la placa de control de prueba…</translation>
    </message>
    <message>
        <source>是否恢复转盘控制板参数?</source>
        <translation>¿Restaurar los parámetros de la placa del carrusel?</translation>
    </message>
    <message>
        <source>是否恢复通道控制板参数?</source>
        <translation>¿Restaurar los parámetros de la placa de canales?</translation>
    </message>
    <message>
        <source>是否需要备份转盘控制板？</source>
        <translation>¿Hacer copia de la placa del carrusel?</translation>
    </message>
    <message>
        <source>是否需要更换通道板？</source>
        <translation>¿Sustituir la placa de canales?</translation>
    </message>
</context>
<context>
    <name>CDataEngine</name>
    <message>
        <source>返回数据非json格式</source>
        <translation>Los datos recibidos no son JSON</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout</source>
        <translation>Conexión de red deficiente, tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Error al iniciar sesión, mensaje de error:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>A sign-in value holds a line break</source>
        <translation>Un valor de inicio de sesión contiene un salto de línea</translation>
    </message>
    <message>
        <source>user name, password or client id too long</source>
        <translation>Usuario, contraseña o ID de cliente demasiado largo</translation>
    </message>
    <message>
        <source>Get test types error!</source>
        <translation>¡Error al obtener los tipos de prueba!</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Error de formato en los datos JSON recibidos: availableTestTypes</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>Error al obtener la info. del centro</translation>
    </message>
    <message>
        <source>Update package verification failed, please download again!</source>
        <translation>Falló la verificación del paquete de actualización, ¡descárguelo de nuevo!</translation>
    </message>
    <message>
        <source>Failed to download the update package, please try again</source>
        <translation>Error al descargar el paquete de actualización, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Return json data format error id is not int</source>
        <translation>Error de formato en los datos JSON recibidos: id no es un entero</translation>
    </message>
    <message>
        <source>User name or password too long to sign in over Wi-Fi. Each holds at most %1 characters; an accented or non-Latin letter counts as two, a Chinese character as three.</source>
        <translation>Usuario o contraseña demasiado largos para iniciar sesión por Wi-Fi. Cada uno admite como máximo %1 caracteres; una letra acentuada o no latina cuenta como dos, un carácter chino como tres.</translation>
    </message>
</context>
<context>
    <name>CQCDlg</name>
    <message>
        <source>质检信息：可以手动输入或者导入质检ID卡！</source>
        <translation>Información de CC: ¡introdúzcala a mano o importe una tarjeta ID de CC!</translation>
    </message>
    <message>
        <source>联数:</source>
        <translation>N.º de tiras:</translation>
    </message>
    <message>
        <source>第几联:</source>
        <translation>Tira:</translation>
    </message>
    <message>
        <source>导入ID卡</source>
        <translation>Importar tarjeta ID</translation>
    </message>
    <message>
        <source>质检</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>停止质检</source>
        <translation>Detener CC</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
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
        <translation>Información de CC:</translation>
    </message>
    <message>
        <source>C参考位置</source>
        <translation>Posición ref. C</translation>
    </message>
    <message>
        <source>T参考位置</source>
        <translation>Posición ref. T</translation>
    </message>
    <message>
        <source>C值靶值</source>
        <translation>Objetivo C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Umbral C (%)</translation>
    </message>
    <message>
        <source>质检方法:</source>
        <translation>Método de CC:</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Umbral (%)</translation>
    </message>
    <message>
        <source>质检结果:</source>
        <translation>Resultado de CC:</translation>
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
        <translation>CC en curso...</translation>
    </message>
    <message>
        <source>质检项目已过期！</source>
        <translation>¡El analito de CC ha caducado!</translation>
    </message>
    <message>
        <source>质检信息导入成功!</source>
        <translation>¡Información de CC importada!</translation>
    </message>
    <message>
        <source>无质检信息!</source>
        <translation>¡No hay información de CC!</translation>
    </message>
    <message>
        <source>请将试纸条推到底!</source>
        <translation>¡Introduzca la tira hasta el fondo!</translation>
    </message>
    <message>
        <source>正在进行单样测试!</source>
        <translation>¡Hay una prueba individual en curso!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>¡Hay una prueba en serie en curso!</translation>
    </message>
    <message>
        <source>开始质检</source>
        <translation>Iniciar CC</translation>
    </message>
    <message>
        <source>请先质检!</source>
        <translation>¡Realice primero el CC!</translation>
    </message>
    <message>
        <source>第%1联 </source>
        <translation>Tira %1 </translation>
    </message>
    <message>
        <source>质检合格</source>
        <translation>CC superado</translation>
    </message>
    <message>
        <source>质检不合格,请联系厂家!</source>
        <translation>CC no superado, ¡contacte con el fabricante!</translation>
    </message>
    <message>
        <source>不合格：</source>
        <translation>No superado: </translation>
    </message>
</context>
<context>
    <name>CTPosSetWgt</name>
    <message>
        <source>裸条</source>
        <translation>Tira sola</translation>
    </message>
    <message>
        <source>卡扣</source>
        <translation>Casete</translation>
    </message>
    <message>
        <source>范围:0-350</source>
        <translation>Rango: 0-350</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>旧卡</source>
        <translation>Tarjeta antigua</translation>
    </message>
    <message>
        <source>新卡</source>
        <translation>Tarjeta nueva</translation>
    </message>
    <message>
        <source>卡扣检测</source>
        <translation>Prueba casete</translation>
    </message>
    <message>
        <source>裸条检测</source>
        <translation>Prueba tira</translation>
    </message>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Entrada no válida, ¡compruébela!</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>修改未保存,是否继续退出!</source>
        <translation>Cambios sin guardar. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>恢复为默认CT位置,是否继续?</source>
        <translation>¿Restaurar las posiciones C/T predeterminadas?</translation>
    </message>
    <message>
        <source>恢复成功!</source>
        <translation>¡Restaurado!</translation>
    </message>
    <message numerus="yes">
        <source>%n线</source>
        <translation>
            <numerusform>%n línea</numerusform>
            <numerusform>%n líneas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n线:</source>
        <translation>
            <numerusform>%n línea:</numerusform>
            <numerusform>%n líneas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CTPosTestWgt</name>
    <message>
        <source>预设位置</source>
        <translation>Preajuste</translation>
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
        <translation>Analizando...</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>CTestBase</name>
    <message>
        <source>检测结果保存失败!</source>
        <translation>¡Error al guardar el resultado de la prueba!</translation>
    </message>
</context>
<context>
    <name>CanObject</name>
    <message>
        <source>No complete parameter backup of the test control board, recovery refused!</source>
        <translation>No hay copia completa de los parámetros de la placa de control de prueba, ¡restauración rechazada!</translation>
    </message>
    <message>
        <source>can init failed!</source>
        <translation>¡Error al iniciar CAN!</translation>
    </message>
    <message>
        <source>ID卡导入失败，请重试!</source>
        <translation>Error al importar la tarjeta ID, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Backup parameters failed, please try again!</source>
        <translation>Error al copiar los parámetros, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>Backing up test control board parameter 2…</source>
        <translation>Copiando el parámetro 2 de la placa de control de prueba…</translation>
    </message>
    <message>
        <source>Backup parameters successful, please proceed with the board replacement!</source>
        <translation>Parámetros copiados, ¡continúe con la sustitución de la placa!</translation>
    </message>
    <message>
        <source>Inconsistent send/receive, recovery parameter failed 1!</source>
        <translation>Datos enviados y recibidos distintos, ¡falló la restauración del parámetro 1!</translation>
    </message>
    <message>
        <source>Starting to recover test control board data 2…</source>
        <translation>Iniciando la restauración de los datos 2 de la placa de control de prueba…</translation>
    </message>
    <message>
        <source>Test control board data recovery complete!</source>
        <translation>¡Restauración de datos de la placa de control de prueba completada!</translation>
    </message>
    <message>
        <source>读取ID: %1</source>
        <translation>Leyendo ID: %1</translation>
    </message>
    <message>
        <source>No firmware image to send to the board.</source>
        <translation>No hay imagen de firmware para enviar a la placa.</translation>
    </message>
    <message>
        <source>The firmware image is larger than %1 bytes.</source>
        <translation>La imagen de firmware supera los %1 bytes.</translation>
    </message>
    <message>
        <source>The board stopped answering during the update.</source>
        <translation>La placa dejó de responder durante la actualización.</translation>
    </message>
    <message>
        <source>The board asked for page %1 of an image of %2 pages.</source>
        <translation>La placa pidió la página %1 de una imagen de %2 páginas.</translation>
    </message>
    <message>
        <source>Page %1 of the firmware image cannot be read.</source>
        <translation>No se puede leer la página %1 de la imagen de firmware.</translation>
    </message>
    <message>
        <source>The board could not erase its flash memory.</source>
        <translation>La placa no pudo borrar su memoria flash.</translation>
    </message>
    <message>
        <source>The board sent an unknown request (%1).</source>
        <translation>La placa envió una solicitud desconocida (%1).</translation>
    </message>
    <message>
        <source>The board did not finish the update within %1 seconds.</source>
        <translation>La placa no terminó la actualización en %1 segundos.</translation>
    </message>
    <message>
        <source>The board kept asking for page %1 of the image.</source>
        <translation>La placa siguió pidiendo la página %1 de la imagen.</translation>
    </message>
</context>
<context>
    <name>ConstentCali</name>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>一致性增益</source>
        <translation>Uniformidad</translation>
    </message>
    <message>
        <source>CT除数</source>
        <translation>Divisor CT</translation>
    </message>
    <message>
        <source>金标</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>荧光</source>
        <translation>Fluorescencia</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Frec. mod.</translation>
    </message>
    <message>
        <source>相位滞后</source>
        <translation>Retardo de fase</translation>
    </message>
    <message>
        <source>采样频率</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>时间分辨</source>
        <translation>Resol. temporal</translation>
    </message>
    <message>
        <source>量子点</source>
        <translation>Punto cuántico</translation>
    </message>
    <message>
        <source>激光</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>电机行程</source>
        <translation>Recorrido motor</translation>
    </message>
    <message>
        <source>扫码延时</source>
        <translation>Retardo escán. código</translation>
    </message>
    <message>
        <source>扫试剂延时</source>
        <translation>Retardo escán. tira</translation>
    </message>
    <message>
        <source>扫试剂延时微调</source>
        <translation>Ajuste fino retardo</translation>
    </message>
    <message>
        <source>扫描窗长度</source>
        <translation>Ventana escaneo</translation>
    </message>
    <message>
        <source>光源1类型</source>
        <translation>Fuente de luz 1</translation>
    </message>
    <message>
        <source>光源2类型</source>
        <translation>Fuente de luz 2</translation>
    </message>
    <message>
        <source>通道选择</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>采样点数</source>
        <translation>Puntos muestreo</translation>
    </message>
    <message>
        <source>厂家信息</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>条码采样频率</source>
        <translation>Frec. código</translation>
    </message>
    <message>
        <source>双光源扫码延时</source>
        <translation>Retardo 2 LED</translation>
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
        <translation>Código láser interno</translation>
    </message>
    <message>
        <source>镜子一维码</source>
        <translation>Código 1D espejo</translation>
    </message>
    <message>
        <source>镜子二维码</source>
        <translation>Código 2D espejo</translation>
    </message>
    <message>
        <source>时间分辨荧光</source>
        <translation>Fl. resolución
temp.</translation>
    </message>
    <message>
        <source>量子点荧光</source>
        <translation>Fl. punto
cuántico</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Escribir
parámetros</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ConstentCaliUsrDlg</name>
    <message>
        <source>荧光增益</source>
        <translation>Ganancia fluoresc.</translation>
    </message>
    <message>
        <source>金标增益</source>
        <translation>Ganancia oro</translation>
    </message>
    <message>
        <source>荧光一致性</source>
        <translation>Uniformidad fluor.</translation>
    </message>
    <message>
        <source>金标一致性</source>
        <translation>Uniformidad oro</translation>
    </message>
    <message>
        <source>联%1</source>
        <translation>Tira %1</translation>
    </message>
    <message>
        <source>信号增益</source>
        <translation>Ganancia de señal</translation>
    </message>
    <message>
        <source>获取配置参数</source>
        <translation>Leer parámetros</translation>
    </message>
    <message>
        <source>设置配置参数</source>
        <translation>Escribir parámetros</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ConstentInput</name>
    <message>
        <source>输入有误,请检查!</source>
        <translation>Entrada no válida, ¡compruébela!</translation>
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
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Analito</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID de operador</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>No válido</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>exporting data</source>
        <translation>Exportando datos</translation>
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
        <translation>Centro</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID de operador</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Time&amp;Date</source>
        <translation>Hora&amp;Fecha</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Test Type</source>
        <translation>Tipo de prueba</translation>
    </message>
    <message>
        <source>Overall Result</source>
        <translation>Resultado global</translation>
    </message>
    <message>
        <source>T1_Substance</source>
        <translation>T1_Sustancia</translation>
    </message>
    <message>
        <source>T1_Result</source>
        <translation>T1_Resultado</translation>
    </message>
    <message>
        <source>T1_Ratio</source>
        <translation>T1_Relación</translation>
    </message>
    <message>
        <source>T2_Substance</source>
        <translation>T2_Sustancia</translation>
    </message>
    <message>
        <source>T2_Result</source>
        <translation>T2_Resultado</translation>
    </message>
    <message>
        <source>T2_Ratio</source>
        <translation>T2_Relación</translation>
    </message>
    <message>
        <source>T3_Substance</source>
        <translation>T3_Sustancia</translation>
    </message>
    <message>
        <source>T3_Result</source>
        <translation>T3_Resultado</translation>
    </message>
    <message>
        <source>T3_Ratio</source>
        <translation>T3_Relación</translation>
    </message>
    <message>
        <source>T4_Substance</source>
        <translation>T4_Sustancia</translation>
    </message>
    <message>
        <source>T4_Result</source>
        <translation>T4_Resultado</translation>
    </message>
    <message>
        <source>T4_Ratio</source>
        <translation>T4_Relación</translation>
    </message>
    <message>
        <source>T5_Substance</source>
        <translation>T5_Sustancia</translation>
    </message>
    <message>
        <source>T5_Result</source>
        <translation>T5_Resultado</translation>
    </message>
    <message>
        <source>T5_Ratio</source>
        <translation>T5_Relación</translation>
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
        <translation>Positivo débil</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Reader serial no.</source>
        <translation>N.º de serie del lector</translation>
    </message>
    <message>
        <source>Reader software version</source>
        <translation>Versión de software del lector</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervalo de pruebas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Line intensity</source>
        <translation>Intensidad de línea</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>FunctionExWidget</name>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>老化</source>
        <translation>Rodaje</translation>
    </message>
    <message>
        <source>预设浓度</source>
        <translation>Conc. preajustada</translation>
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
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>自动测试</source>
        <translation>Prueba auto.</translation>
    </message>
    <message>
        <source>上传云端</source>
        <translation>Cargar en la nube</translation>
    </message>
    <message>
        <source>上传LIS</source>
        <translation>Cargar en LIS</translation>
    </message>
    <message>
        <source>ID号自动生成</source>
        <translation>ID de muestra auto.</translation>
    </message>
    <message>
        <source>用户功能设置</source>
        <translation>Funciones de usuario</translation>
    </message>
    <message>
        <source>仪器功能设置</source>
        <translation>Funciones del equipo</translation>
    </message>
    <message>
        <source>试剂卡到位判断</source>
        <translation>Comprobar posición tarjeta</translation>
    </message>
    <message>
        <source>检验所模式</source>
        <translation>Modo laboratorio</translation>
    </message>
    <message>
        <source>客户号</source>
        <translation>N.º de cliente</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
</context>
<context>
    <name>FunctionWidget</name>
    <message>
        <source>启用温度孵育</source>
        <translation>Calentamiento incubación</translation>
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
        <translation>El ID es demasiado largo. Caben como máximo %1 caracteres; un carácter chino, griego o cirílico ocupa el espacio de dos.</translation>
    </message>
    <message>
        <source>记录无法保存的字符：%1</source>
        <translation>Caracteres que el registro no puede guardar: %1</translation>
    </message>
    <message>
        <source>不构成字符的字节：%1</source>
        <translation>Bytes que no forman ningún carácter: %1</translation>
    </message>
    <message>
        <source>不显示的控制字符：%1</source>
        <translation>Caracteres de control (no visibles): %1</translation>
    </message>
</context>
<context>
    <name>ItemGainModifyDialog</name>
    <message>
        <source>浓度增益</source>
        <translation>Ganancia de conc.</translation>
    </message>
    <message>
        <source>第几联</source>
        <translation>Tira</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>格式错误，请重新输入!</source>
        <translation>Formato no válido, ¡vuelva a introducirlo!</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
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
        <translation>¿Restablecer la ganancia de todos los analitos?</translation>
    </message>
    <message>
        <source>确定将所有批次增益恢复默认?</source>
        <translation>¿Restablecer la ganancia de todos los lotes?</translation>
    </message>
    <message>
        <source>确定将所有项目参考范围恢复默认?</source>
        <translation>¿Restablecer los intervalos de referencia de todos los analitos?</translation>
    </message>
    <message>
        <source>注：点击列表修改增益</source>
        <translation>Nota: toque la lista para editar la ganancia</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predeterm.</translation>
    </message>
    <message>
        <source>导入配置</source>
        <translation>Importar config.</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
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
        <translation>Nombre analito</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lote reactivo</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>注：点击列表修改参考范围</source>
        <translation>Nota: toque la lista para editar el intervalo de referencia</translation>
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
        <translation>Leyendo curva nueva, espere...</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>废卡</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Nombre analito</translation>
    </message>
    <message>
        <source>试剂批号</source>
        <translation>Lote reactivo</translation>
    </message>
    <message>
        <source>有效日期</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>请选择项目!</source>
        <translation>¡Seleccione un analito!</translation>
    </message>
</context>
<context>
    <name>LUMOReader</name>
    <message>
        <source>数据存储异常，需恢复出厂，所有数据将丢失，是否继续？</source>
        <translation>Error de almacenamiento de datos. Se requiere restablecer la configuración de fábrica y se perderán todos los datos. ¿Continuar?</translation>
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
        <translation>Idioma importado, ¡reinicie para completar la actualización!</translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Se ha retirado el casete, inicie la prueba de nuevo.</translation>
    </message>
    <message>
        <source>Ready, start test!</source>
        <translation>¡Listo, inicie la prueba!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>单样测试</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>项目管理</source>
        <translation>Analitos</translation>
    </message>
    <message>
        <source>批量测试</source>
        <translation>En serie</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source> !</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Installing, please wait...</source>
        <translation>Instalando, espere...</translation>
    </message>
    <message>
        <source>温度实时曲线</source>
        <translation>Curva de temperatura</translation>
    </message>
    <message>
        <source>Flash存储出错</source>
        <translation>Error de memoria flash</translation>
    </message>
    <message>
        <source>通道存储参数出错</source>
        <translation>Error al guardar los parámetros del canal</translation>
    </message>
    <message>
        <source>仪器检测部件失效，请与售后工程师联系</source>
        <translation>Ha fallado un componente de detección, contacte con el servicio técnico</translation>
    </message>
    <message>
        <source>51通道发上来的数据校验不通过，配置参数出错</source>
        <translation>Error de suma de comprobación de datos del canal, error de configuración</translation>
    </message>
    <message>
        <source>通道与1788厂家不匹配</source>
        <translation>El canal no coincide con el fabricante 1788</translation>
    </message>
    <message>
        <source>通道参数值错误</source>
        <translation>Error en el valor de parámetro del canal</translation>
    </message>
    <message>
        <source>电机动作异常</source>
        <translation>Error del motor</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>¡Fallo del sensor de temperatura!</translation>
    </message>
    <message>
        <source>采样指令超时</source>
        <translation>Tiempo agotado del comando de muestreo</translation>
    </message>
    <message>
        <source>仪器异常</source>
        <translation>Error del equipo</translation>
    </message>
    <message>
        <source>no ID card!</source>
        <translation>¡No hay tarjeta ID!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>¡No hay datos!</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>¡Error de importación!</translation>
    </message>
    <message>
        <source>Item: %1  Batch: %2</source>
        <translation>Analito: %1  Lote: %2</translation>
    </message>
    <message>
        <source>can通讯异常: %1</source>
        <translation>Error de comunicación CAN: %1</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>¡Fallo del módulo de calentamiento!</translation>
    </message>
    <message>
        <source>导入项目%1-%2
 项目:%3 批次:%4</source>
        <translation>Analito %1-%2 importado
 Analito: %3  Lote: %4</translation>
    </message>
    <message>
        <source>Its install failed at %1 starts in a row.</source>
        <translation>La instalación falló en %1 arranques seguidos.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was set aside and will not be installed again.</source>
        <translation>El firmware de la placa %1 no se instaló: %2 Se ha apartado y no se volverá a instalar.</translation>
    </message>
    <message>
        <source>It has %1 bytes, and a board firmware image has %2 to %3 bytes.</source>
        <translation>Tiene %1 bytes, y un firmware de placa tiene de %2 a %3 bytes.</translation>
    </message>
    <message>
        <source>The board firmware %1 was not installed: %2 It was deleted.</source>
        <translation>El firmware de la placa %1 no se instaló: %2 Se ha eliminado.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>改变语言需要重启，是否继续？</source>
        <translation>Cambiar el idioma requiere reiniciar. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>用户名</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>记住密码</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <source>自动登录</source>
        <translation>Acceso automático</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>用户名或密码错误!</source>
        <translation>¡Usuario o contraseña incorrectos!</translation>
    </message>
</context>
<context>
    <name>MachineDebug</name>
    <message>
        <source>与机芯通讯异常，请检查仪器!</source>
        <translation>Error de comunicación con el mecanismo, ¡compruebe el equipo!</translation>
    </message>
    <message>
        <source>ID卡模块</source>
        <translation>Tarjeta ID</translation>
    </message>
    <message>
        <source>打印模块</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>温控模块</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>扫描位置调试</source>
        <translation>Posición escaneo</translation>
    </message>
    <message>
        <source>触摸</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <source>读身份证信息</source>
        <translation>Leer doc.
identidad</translation>
    </message>
    <message>
        <source>光斑居中调试</source>
        <translation>Centrado del haz</translation>
    </message>
    <message>
        <source>到位开关调试</source>
        <translation>Interruptor posición</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>负载检测</source>
        <translation>Prueba de carga</translation>
    </message>
    <message>
        <source> can发送失败</source>
        <translation> Error de envío CAN</translation>
    </message>
    <message>
        <source>烧写ID: %1</source>
        <translation>Escribiendo ID: %1</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 未检测到ID卡</source>
        <translation>Error de tarjeta ID: no se detecta tarjeta ID</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常: 数据为空</source>
        <translation>Error de tarjeta ID: sin datos</translation>
    </message>
    <message>
        <source>ID-CARD 读写正常</source>
        <translation>Lectura/escritura tarjeta ID OK</translation>
    </message>
    <message>
        <source>ID-CARD 读写异常</source>
        <translation>Error de lectura/escritura tarjeta ID</translation>
    </message>
</context>
<context>
    <name>MessageBoxDlg</name>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>¿Desea reiniciar el equipo ahora para completar la actualización?
Para evitar la pérdida de datos, exporte sus registros de prueba antes de reiniciar.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Añada un nuevo tipo de prueba escaneando el código QR incluido en el kit de prueba.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>NetConfigWidget</name>
    <message>
        <source>网络设置</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>无线网络</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>NetConnectWidget</name>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>电脑IP地址</source>
        <translation>Dirección IP del PC</translation>
    </message>
    <message>
        <source>电脑端口</source>
        <translation>Puerto del PC</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>连接失败！</source>
        <translation>¡Error de conexión!</translation>
    </message>
</context>
<context>
    <name>NetUpdate</name>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Get version download url error!</source>
        <translation>¡Error al obtener la URL de descarga!</translation>
    </message>
    <message>
        <source>Failed to get the version update information</source>
        <translation>No se pudo obtener la información de actualización</translation>
    </message>
</context>
<context>
    <name>PemzoPage</name>
    <message>
        <source>Reader Lens is polluted, please reach out your manager!</source>
        <translation>La lente del lector está sucia, ¡contacte con su responsable!</translation>
    </message>
    <message>
        <source>The test is not inserted properly or the reader lens is dirty. Re-insert the test; if this message comes back, contact your manager!</source>
        <translation>La prueba no está bien introducida o la lente del lector está sucia. Vuelva a introducir la prueba; si el mensaje reaparece, ¡contacte con su responsable!</translation>
    </message>
</context>
<context>
    <name>PortSettings</name>
    <message>
        <source>LIS系统设置</source>
        <translation>Configuración LIS</translation>
    </message>
    <message>
        <source>LIS系统连接端口</source>
        <translation>Puerto LIS</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>远程IP</source>
        <translation>IP remota</translation>
    </message>
    <message>
        <source>远程端口</source>
        <translation>Puerto remoto</translation>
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
        <translation>Cargar en LIS tras cada prueba</translation>
    </message>
    <message>
        <source>电脑端软件</source>
        <translation>Software de PC</translation>
    </message>
    <message>
        <source>连接端口</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>Documento de identidad</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PrintConfigWidget</name>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Analista</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Hora impresión</translation>
    </message>
    <message>
        <source>浓度单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Institución</translation>
    </message>
    <message>
        <source>身份证号</source>
        <translation>N.º de documento</translation>
    </message>
    <message>
        <source>批次号</source>
        <translation>N.º de lote</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Hora de toma</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Interv. ref.</translation>
    </message>
    <message>
        <source>打印内容配置</source>
        <translation>Contenido impreso</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PrintThread</name>
    <message>
        <source>Printer port is not open: nothing was printed.</source>
        <translation>Puerto de impresora no abierto: no se imprimió nada.</translation>
    </message>
    <message>
        <source>The printer did not take the whole printout.</source>
        <translation>La impresora no recibió toda la impresión.</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Date/Time: </source>
        <translation>Fecha/hora: </translation>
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
        <translation>Verificación: </translation>
    </message>
    <message>
        <source>Temperature: </source>
        <translation>Temperatura: </translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 líneas</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 líneas</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 líneas</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 líneas</translation>
    </message>
    <message>
        <source>Test Type: </source>
        <translation>Tipo de prueba: </translation>
    </message>
    <message>
        <source>Test report</source>
        <translation>Informe de prueba</translation>
    </message>
</context>
<context>
    <name>QCRecordDetailsWidget</name>
    <message>
        <source>C值靶值</source>
        <translation>Objetivo C</translation>
    </message>
    <message>
        <source>C值阈值(%)</source>
        <translation>Umbral C (%)</translation>
    </message>
    <message>
        <source>靶值</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>阈值(%)</source>
        <translation>Umbral (%)</translation>
    </message>
    <message>
        <source>测量值</source>
        <translation>Medido</translation>
    </message>
    <message>
        <source>质检时间</source>
        <translation>Hora de CC</translation>
    </message>
    <message>
        <source>质检结果</source>
        <translation>Resultado de CC</translation>
    </message>
    <message>
        <source>预设位置</source>
        <translation>Preajuste</translation>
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
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>T值</source>
        <translation>Valor T</translation>
    </message>
    <message>
        <source>T靶值</source>
        <translation>Objetivo T</translation>
    </message>
    <message>
        <source>T阈值(%)</source>
        <translation>Umbral T (%)</translation>
    </message>
    <message>
        <source>T/C值</source>
        <translation>Valor T/C</translation>
    </message>
    <message>
        <source>T/C靶值</source>
        <translation>Objetivo T/C</translation>
    </message>
    <message>
        <source>T/C阈值(%)</source>
        <translation>Umbral T/C (%)</translation>
    </message>
    <message>
        <source>没有上一条记录了</source>
        <translation>No hay registro anterior</translation>
    </message>
    <message>
        <source>上一条记录获取失败</source>
        <translation>No se pudo leer el registro anterior</translation>
    </message>
    <message>
        <source>没有下一条记录了</source>
        <translation>No hay registro siguiente</translation>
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
        <translation>1.ª confirmación</translation>
    </message>
    <message>
        <source>2nd confirmation</source>
        <translation>2.ª confirmación</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Positive control</source>
        <translation>Control positivo</translation>
    </message>
    <message>
        <source>Animal control</source>
        <translation>Control animal</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>WeakPositive</source>
        <translation>Positivo débil</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>U disk not found!</source>
        <translation>¡No se encontró la memoria USB!</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>No se pudieron obtener los tipos de prueba</translation>
    </message>
</context>
<context>
    <name>RefRangeExEdit</name>
    <message>
        <source>参考范围</source>
        <translation>Intervalo de referencia</translation>
    </message>
    <message>
        <source>产品编号(1~255)</source>
        <translation>N.º producto (1~255)</translation>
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
        <translation>Tarjeta 1</translation>
    </message>
    <message>
        <source>卡2</source>
        <translation>Tarjeta 2</translation>
    </message>
    <message>
        <source>卡3</source>
        <translation>Tarjeta 3</translation>
    </message>
    <message>
        <source>卡4</source>
        <translation>Tarjeta 4</translation>
    </message>
    <message>
        <source>卡5</source>
        <translation>Tarjeta 5</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>结果%1</source>
        <translation>Resultado %1</translation>
    </message>
    <message>
        <source>注意：多段参考范围请使用分号(;)分隔</source>
        <translation>Nota: separe varios intervalos con punto y coma (;)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Predeterm.</translation>
    </message>
    <message>
        <source>项目号错误!</source>
        <translation>¡Número de analito erróneo!</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>确定恢复默认参考范围吗?</source>
        <translation>¿Restaurar los intervalos de referencia predeterminados?</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Error al restaurar</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N.º doc.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID muestra:</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Edad:</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>读取身份证</source>
        <translation>Leer doc. de identidad</translation>
    </message>
    <message>
        <source>项目信息</source>
        <translation>Datos del analito</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>ID muestra:</translation>
    </message>
    <message>
        <source>身份证号：</source>
        <translation>N.º doc.:</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>姓名：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>性别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>年龄：</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Analista:</translation>
    </message>
    <message>
        <source>确定删除%1吗？</source>
        <translation>¿Eliminar %1?</translation>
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
        <translation>No hay datos del analito %1, lote %2</translation>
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
        <translation>Funciones</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>退出厂家模式</source>
        <translation>Salir del modo</translation>
    </message>
    <message>
        <source>请输入管理员密码</source>
        <translation>Introduzca la contraseña de administrador</translation>
    </message>
    <message>
        <source>密码输入错误,请重新输入!</source>
        <translation>Contraseña incorrecta, ¡vuelva a introducirla!</translation>
    </message>
    <message>
        <source>厂家模式</source>
        <translation>Modo fábrica</translation>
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
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>TemperatureCtrl</name>
    <message>
        <source>注意：仪器只有加热功能，当设置温度低于当前环境温度时，无法保证设置温度的准确性！</source>
        <translation>Nota: el equipo solo puede calentar. ¡Un objetivo inferior a la temperatura ambiente no se puede mantener con precisión!</translation>
    </message>
    <message>
        <source>当前目标温度(°C)</source>
        <translation>Objetivo actual (°C)</translation>
    </message>
    <message>
        <source>目标温度</source>
        <translation>Temp. objetivo</translation>
    </message>
    <message>
        <source>温度补偿</source>
        <translation>Compensación</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>目标温度超出范围</source>
        <translation>Temperatura objetivo fuera de rango</translation>
    </message>
    <message>
        <source>设置完成</source>
        <translation>Temperatura ajustada</translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>systime set failed!</source>
        <translation>¡Error al ajustar la hora del sistema!</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>更新程序</source>
        <translation>Actualizar</translation>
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
registro</translation>
    </message>
</context>
<context>
    <name>ToolsWidget</name>
    <message>
        <source>确定恢复出厂吗?</source>
        <translation>¿Restaurar la configuración de fábrica?</translation>
    </message>
    <message>
        <source>拷贝logbak.txt出错!</source>
        <translation>¡Error al copiar logbak.txt!</translation>
    </message>
    <message>
        <source>拷贝log.txt出错!</source>
        <translation>¡Error al copiar log.txt!</translation>
    </message>
    <message>
        <source>拷贝完成!</source>
        <translation>¡Copia completada!</translation>
    </message>
    <message>
        <source>存储固件失败，请重新下载固件！</source>
        <translation>Error al guardar el firmware, ¡descárguelo de nuevo!</translation>
    </message>
    <message>
        <source>新固件下载完成,是否立即重启仪器完成更新?</source>
        <translation>Nuevo firmware descargado. ¿Reiniciar el equipo ahora para completar la actualización?</translation>
    </message>
    <message>
        <source>The firmware download is complete, do you want to install the update now? The instrument will automatically restart after the installation and update are completed.</source>
        <translation>Descarga del firmware completada. ¿Instalar la actualización ahora? El equipo se reiniciará automáticamente al terminar la instalación.</translation>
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
        <translation>Configuración WLAN</translation>
    </message>
    <message>
        <source>当前WLAN</source>
        <translation>WLAN actual</translation>
    </message>
    <message>
        <source>可用WLAN列表</source>
        <translation>WLAN disponibles</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Conectando, espere</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Conectar a</translation>
    </message>
    <message>
        <source>password for %1</source>
        <translation>Contraseña de %1</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Conectando a </translation>
    </message>
</context>
<context>
    <name>backlight</name>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>亮</source>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>暗</source>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>亮度: level %1</source>
        <translation>Brillo: nivel %1</translation>
    </message>
</context>
<context>
    <name>chooseItemWgt</name>
    <message>
        <source>Choose test to run</source>
        <translation>Elija la prueba</translation>
    </message>
    <message>
        <source>Read a new curve</source>
        <translation>Leer curva nueva</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>No se pudo seleccionar el analito</translation>
    </message>
</context>
<context>
    <name>connectInternet</name>
    <message>
        <source>How do you wish to connect to the internet?</source>
        <translation>¿Cómo desea conectarse a Internet?</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Connect with ethernet cabel</source>
        <translation>Conectar con cable Ethernet</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Omitir por ahora</translation>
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
        <translation>Elija el método de exportación</translation>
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
        <translation>Espacio</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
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
        <translation>Cerrar</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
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
        <translation>Resultados de pruebas</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pág. anterior</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pág. siguiente</translation>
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
        <translation>Positivo débil</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>¡Exportación de datos completada!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>¡Error al exportar los datos!</translation>
    </message>
    <message>
        <source>Select export data</source>
        <translation>Seleccione datos a exportar</translation>
    </message>
    <message>
        <source>All data</source>
        <translation>Todos los datos</translation>
    </message>
    <message>
        <source>Select data</source>
        <translation>Seleccionar datos</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>¡No hay datos!</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the record?</source>
        <translation>¿Seguro que desea borrar los registros?</translation>
    </message>
    <message>
        <source>Clear record successfully!</source>
        <translation>¡Registros borrados!</translation>
    </message>
    <message>
        <source>Failed to clear record!</source>
        <translation>¡Error al borrar los registros!</translation>
    </message>
</context>
<context>
    <name>homePageWgt</name>
    <message>
        <source>Test Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Sign in now </source>
        <translation>Iniciar sesión </translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before runing test. You can start verification tests in settings.</source>
        <translation>Se recomienda una prueba de verificación en este momento. Tenga a mano un termómetro y una tira de verificación antes de la prueba. Puede iniciar las pruebas de verificación en la configuración.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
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
        <translation>Tiempo de respuesta agotado, ¡inténtelo de nuevo!</translation>
    </message>
    <message>
        <source>The request has an error, the error message:</source>
        <translation>Error en la solicitud, mensaje de error:</translation>
    </message>
    <message>
        <source>接口通讯故障</source>
        <translation>Error de comunicación de la interfaz</translation>
    </message>
    <message>
        <source>返回数据非json格式</source>
        <translation>Los datos recibidos no son JSON</translation>
    </message>
    <message>
        <source>返回json数据格式错误</source>
        <translation>Error de formato en los datos JSON recibidos</translation>
    </message>
    <message>
        <source>access_token is not string</source>
        <translation>access_token no es una cadena</translation>
    </message>
    <message>
        <source>返回json数据格式错误 currentUser</source>
        <translation>Error de formato en los datos JSON recibidos: currentUser</translation>
    </message>
    <message>
        <source>返回json数据格式错误 firstName</source>
        <translation>Error de formato en los datos JSON recibidos: firstName</translation>
    </message>
    <message>
        <source>返回json数据格式错误 lastName</source>
        <translation>Error de formato en los datos JSON recibidos: lastName</translation>
    </message>
    <message>
        <source>Return json data format error siteId</source>
        <translation>Error de formato en los datos JSON recibidos: siteId</translation>
    </message>
    <message>
        <source>Return json data format error!</source>
        <translation>¡Error de formato en los datos JSON recibidos!</translation>
    </message>
    <message>
        <source>eturn json data format error id is not int</source>
        <translation>Error de formato en los datos JSON recibidos: id no es un entero</translation>
    </message>
    <message>
        <source>Return json data format error id</source>
        <translation>Error de formato en los datos JSON recibidos: id</translation>
    </message>
    <message>
        <source>Login error, error message:</source>
        <translation>Error al iniciar sesión, mensaje de error:</translation>
    </message>
    <message>
        <source>Login error</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Error in obtaining user information,error message:</source>
        <translation>Error al obtener la información del usuario, mensaje de error:</translation>
    </message>
    <message>
        <source>Failed to obtain user information</source>
        <translation>No se pudo obtener la información del usuario</translation>
    </message>
    <message>
        <source>Get test types error, error message:</source>
        <translation>No se pudieron obtener los tipos de prueba, mensaje de error:</translation>
    </message>
    <message>
        <source>Get test types error</source>
        <translation>No se pudieron obtener los tipos de prueba</translation>
    </message>
    <message>
        <source>Return json data format error availableTestTypes</source>
        <translation>Error de formato en los datos JSON recibidos: availableTestTypes</translation>
    </message>
    <message>
        <source>site items not stored</source>
        <translation>Analitos del centro no guardados</translation>
    </message>
    <message>
        <source>Get site info error, error message:</source>
        <translation>No se pudo obtener la información del centro, mensaje de error:</translation>
    </message>
    <message>
        <source>Get site info error</source>
        <translation>No se pudo obtener la información del centro</translation>
    </message>
    <message>
        <source>Failed to get the version update information, error message:</source>
        <translation>No se pudo obtener la información de actualización, mensaje de error:</translation>
    </message>
    <message>
        <source>Please plug in the network cable and try again</source>
        <translation>Conecte el cable de red e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Network connection failed!</source>
        <translation>¡Error de conexión a la red!</translation>
    </message>
    <message>
        <source>the answer is larger than %1 bytes</source>
        <translation>la respuesta supera %1 bytes</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>the answer&apos;s head is longer than %1 bytes</source>
        <translation>la cabecera de la respuesta supera %1 bytes</translation>
    </message>
    <message>
        <source>the answer is not valid HTTP</source>
        <translation>la respuesta no es HTTP válido</translation>
    </message>
    <message>
        <source>the address is not an http or https address</source>
        <translation>la dirección no es una dirección http ni https</translation>
    </message>
    <message>
        <source>the answer&apos;s length is not stated</source>
        <translation>la respuesta no indica su longitud</translation>
    </message>
    <message>
        <source>the answer is encoded (%1) and cannot be read</source>
        <translation>la respuesta está codificada (%1) y no se puede leer</translation>
    </message>
</context>
<context>
    <name>importThread</name>
    <message>
        <source>第%1行未导入（样本编号%2）：%3</source>
        <translation>Fila %1 no importada (ID de muestra %2): %3</translation>
    </message>
    <message>
        <source>姓名过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>El nombre es demasiado largo. Caben como máximo %1 caracteres; un carácter chino, griego o cirílico ocupa el espacio de dos.</translation>
    </message>
    <message>
        <source>读取停在第%1行：单元格%2为空或不是文本。该行及其下各行均未读取。</source>
        <translation>La lectura se detuvo en la fila %1: la celda %2 está vacía o no contiene texto. No se leyó esa fila ni las filas de debajo.</translation>
    </message>
    <message>
        <source>第%1行以下各行未读取：一次最多读取%2行样本信息。</source>
        <translation>No se leyeron las filas debajo de la fila %1: se leen como máximo %2 filas de información de muestras a la vez.</translation>
    </message>
    <message>
        <source>身份证号过长：最多%1个字符，一个汉字、希腊字母或西里尔字母占两个字符。</source>
        <translation>El número de documento es demasiado largo. Caben como máximo %1 caracteres; un carácter chino, griego o cirílico ocupa el espacio de dos.</translation>
    </message>
</context>
<context>
    <name>incubationSleepSet</name>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Temporizador de reposo</translation>
    </message>
    <message>
        <source>Automatically stop heating when no tests are performed</source>
        <translation>Detener el calentamiento automáticamente si no se realizan pruebas</translation>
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
        <translation>Hora de inicio de incubación</translation>
    </message>
    <message>
        <source>Select a time for the incubator to begin heating each day</source>
        <translation>Elija la hora a la que la incubadora empieza a calentar cada día</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add Time</source>
        <translation>Añadir hora</translation>
    </message>
</context>
<context>
    <name>incubatorSetWgt</name>
    <message>
        <source>Incubator Setup</source>
        <translation>Configurar incubadora</translation>
    </message>
    <message>
        <source>Set Incubation Start Time</source>
        <translation>Hora de inicio de incubación</translation>
    </message>
    <message>
        <source>Set Incubation Sleep Timer</source>
        <translation>Temporizador de reposo</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Función «Solo lectura»</translation>
    </message>
</context>
<context>
    <name>insertThermometer</name>
    <message>
        <source>Place the thermometer into the cassette incubation area as specified in the manual</source>
        <translation>Coloque el termómetro en la zona de incubación de casetes como se indica en el manual</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>¡Fallo del módulo de calentamiento!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>¡Fallo del sensor de temperatura!</translation>
    </message>
    <message>
        <source>The device is heating up to target temperature, please wait for a while and try again later!</source>
        <translation>El equipo se está calentando hasta la temperatura objetivo, ¡espere y vuelva a intentarlo más tarde!</translation>
    </message>
</context>
<context>
    <name>insertVerificationStripWgt</name>
    <message>
        <source>Please remove the thermometer and insert the verification strip</source>
        <translation>Retire el termómetro e introduzca la tira de verificación</translation>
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
        <translation>Comprobando su conexión a Internet</translation>
    </message>
</context>
<context>
    <name>itemSyncWgt</name>
    <message>
        <source>The reader is synchronizing with cloud</source>
        <translation>El lector se está sincronizando con la nube</translation>
    </message>
    <message>
        <source>Collecting test types from cloud</source>
        <translation>Obteniendo tipos de prueba de la nube</translation>
    </message>
    <message>
        <source>正在下载，请稍后</source>
        <translation>Descargando, espere</translation>
    </message>
</context>
<context>
    <name>markCheckDlg</name>
    <message>
        <source>Are you sure you want to mark this as a positive control?</source>
        <translation>¿Seguro que desea marcar esto como control positivo?</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marcar como control positivo</translation>
    </message>
    <message>
        <source>Mark as animal control</source>
        <translation>Marcar como control animal</translation>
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
        <translation>Solo personal cualificado debe cambiar la configuración de red</translation>
    </message>
    <message>
        <source>自动获取IP地址</source>
        <translation>Obtener dirección IP automáticamente</translation>
    </message>
    <message>
        <source>仪器IP地址</source>
        <translation>IP del equipo</translation>
    </message>
    <message>
        <source>子网掩码</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>默认网关</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>服务器地址</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>服务器端口</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>应用</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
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
        <translation>Introduzca el número de página</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Hay un error en la entrada, ¡compruébela!</translation>
    </message>
    <message>
        <source>Page range entered incorrectly!</source>
        <translation>¡Rango de páginas incorrecto!</translation>
    </message>
</context>
<context>
    <name>qc_chooseTestTypeWgt</name>
    <message>
        <source>Choose test type</source>
        <translation>Elija el tipo de prueba</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 líneas</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 líneas</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 líneas</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 líneas</translation>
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
        <translation>Historial de verificaciones</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pág. anterior</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pág. siguiente</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Test interval</source>
        <translation>Intervalo de pruebas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Data export complete!</source>
        <translation>¡Exportación de datos completada!</translation>
    </message>
    <message>
        <source>Data export error!</source>
        <translation>¡Error al exportar los datos!</translation>
    </message>
    <message>
        <source>no data!</source>
        <translation>¡No hay datos!</translation>
    </message>
</context>
<context>
    <name>qc_readyTestWgt</name>
    <message>
        <source>Please remove the thermometer and insert the standard cassette with 5 lines</source>
        <translation>Retire el termómetro e introduzca el casete patrón de 5 líneas</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Please insert the standard cassette with 5 lines</source>
        <translation>Introduzca el casete patrón de 5 líneas</translation>
    </message>
    <message>
        <source>In the verification test!</source>
        <translation>¡Prueba de verificación en curso!</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Error del motor, ¡reinicie!</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>¡Introduzca la prueba correctamente!</translation>
    </message>
</context>
<context>
    <name>qc_resultGuidanceDlg</name>
    <message>
        <source>Verification test results</source>
        <translation>Resultados de la verificación</translation>
    </message>
    <message>
        <source>For a successful verification test, temperature and verification need to be within the required limits. &#x2028;&#x2028;The reader needs to be inside the required range of 1.0 +/- 0.1 ratio for each test line, and the temperature needs to be within a +/- 2.0 degrees.</source>
        <translation>Para superar la prueba de verificación, la temperatura y la verificación deben estar dentro de los límites requeridos. &#x2028;&#x2028;El lector debe estar dentro del rango requerido de relación 1,0&#xa0;±&#xa0;0,1 en cada línea de prueba, y la temperatura dentro de ±&#xa0;2,0 grados.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Resultados de la verificación</translation>
    </message>
    <message>
        <source>A failed verification indicates that either incubator or scanner are not working as per specifications. Please contact your supervisor.</source>
        <translation>Una verificación fallida indica que la incubadora o el escáner no funcionan según las especificaciones. Contacte con su supervisor.</translation>
    </message>
    <message>
        <source>A successful verification confirms that both incubator and scanner are working as per specifications.</source>
        <translation>Una verificación correcta confirma que la incubadora y el escáner funcionan según las especificaciones.</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Estado de envío:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Lectura:</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimir resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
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
        <translation>Verificación correcta</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Verificación fallida</translation>
    </message>
    <message>
        <source>2 lines</source>
        <translation>2 líneas</translation>
    </message>
    <message>
        <source>3 lines</source>
        <translation>3 líneas</translation>
    </message>
    <message>
        <source>4 lines</source>
        <translation>4 líneas</translation>
    </message>
    <message>
        <source>5 lines</source>
        <translation>5 líneas</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>No sincronizado</translation>
    </message>
</context>
<context>
    <name>readyTestWgt</name>
    <message>
        <source>Ready to start test</source>
        <translation>Listo para iniciar la prueba</translation>
    </message>
    <message>
        <source>Incubate and read</source>
        <translation>Incubar y leer</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID oper.:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID muestra:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incubate and Read</source>
        <translation>Incubar y leer</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Iniciar prueba</translation>
    </message>
    <message>
        <source>Ready to start re-read test</source>
        <translation>Listo para releer la prueba</translation>
    </message>
    <message>
        <source>Adjust the test strip and re-read the test</source>
        <translation>Ajuste la tira reactiva y vuelva a leer la prueba</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Ready to start confirmation test</source>
        <translation>Listo para la prueba de confirmación</translation>
    </message>
    <message>
        <source>Ready to start second confirmation test</source>
        <translation>Listo para la segunda prueba de confirmación</translation>
    </message>
    <message>
        <source>Prepare a new incubated test sample</source>
        <translation>Prepare una nueva muestra incubada</translation>
    </message>
    <message>
        <source>Prepare a new test sample</source>
        <translation>Prepare una nueva muestra</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette and insert the cassette fully into the reader</source>
        <translation>Aplique la leche en el casete e introdúzcalo por completo en el lector</translation>
    </message>
    <message>
        <source>电机异常，请重启!</source>
        <translation>Error del motor, ¡reinicie!</translation>
    </message>
    <message>
        <source>正在进行批量测试!</source>
        <translation>¡Hay una prueba en serie en curso!</translation>
    </message>
    <message>
        <source>The heating module is abnormal!</source>
        <translation>¡Fallo del módulo de calentamiento!</translation>
    </message>
    <message>
        <source>Temperature sensor abnormal!</source>
        <translation>¡Fallo del sensor de temperatura!</translation>
    </message>
    <message>
        <source>The temperature control is not turned on, do you need to turn on the temperature control?</source>
        <translation>El control de temperatura está desactivado. ¿Desea activarlo?</translation>
    </message>
    <message>
        <source>Scanning QR Code</source>
        <translation>Escaneando código QR</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>No se puede leer el código QR. Introduzca el casete por completo en el lector.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>El código QR del casete ya se ha utilizado. Introduzca un casete nuevo.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>El tipo de prueba seleccionado no coincide con el código QR del casete.</translation>
    </message>
    <message>
        <source>Please insert the test properly!</source>
        <translation>¡Introduzca la prueba correctamente!</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Prueba de confirmación</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Segunda prueba de confirmación</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Nueva prueba</translation>
    </message>
    <message>
        <source>The inserted cassette has been previously incubated. Please proceed with reading the test only.</source>
        <translation>El casete introducido ya se incubó. Realice solo la lectura de la prueba.</translation>
    </message>
    <message>
        <source>正在孵化 %1:%2 </source>
        <translation>Incubando %1:%2 </translation>
    </message>
    <message>
        <source>Cassette has been removed, please start the test again.</source>
        <translation>Se ha retirado el casete, inicie la prueba de nuevo.</translation>
    </message>
    <message>
        <source>正在测试!</source>
        <translation>¡Prueba en curso!</translation>
    </message>
    <message>
        <source>确定取消测试吗？</source>
        <translation>¿Cancelar la prueba?</translation>
    </message>
    <message>
        <source>Target temperature: %1, the target temperature is not reached, please wait...</source>
        <translation>Temperatura objetivo: %1, aún no alcanzada, espere...</translation>
    </message>
</context>
<context>
    <name>scanQRWgt</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Escaneando código QR</translation>
    </message>
    <message>
        <source>Skip this for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Please scan the QR code to continue</source>
        <translation>Escanee el código QR para continuar</translation>
    </message>
    <message>
        <source>Scan the QR code of the newly incubated </source>
        <translation>Escanee el código QR de la muestra </translation>
    </message>
    <message>
        <source>sample to continue</source>
        <translation>recién incubada para continuar</translation>
    </message>
    <message>
        <source>QR code is already scanned</source>
        <translation>El código QR ya se ha escaneado</translation>
    </message>
    <message>
        <source>Item does not match!</source>
        <translation>¡El analito no coincide!</translation>
    </message>
</context>
<context>
    <name>scanQRWgt_2</name>
    <message>
        <source>Scanning QR Code</source>
        <translation>Escaneando código QR</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>The QR code format can not be read. Make sure to insert the cassette fully inside the reader.</source>
        <translation>No se puede leer el código QR. Introduzca el casete por completo en el lector.</translation>
    </message>
    <message>
        <source>The QR code on the cassette has been already used previously. Insert a new cassette.</source>
        <translation>El código QR del casete ya se ha utilizado. Introduzca un casete nuevo.</translation>
    </message>
    <message>
        <source>The selected test type does not match with the QR code on the cassette.</source>
        <translation>El tipo de prueba seleccionado no coincide con el código QR del casete.</translation>
    </message>
    <message>
        <source>Apply the milk on the cassette&#x2028;and insert the cassette fully into the reader</source>
        <translation>Aplique la leche en el casete&#x2028;e introdúzcalo por completo en el lector</translation>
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
        <translation>Escanee o escriba su ID de operador</translation>
    </message>
    <message>
        <source>Scan or manually type in test related info</source>
        <translation>Escanee o escriba la información de la prueba</translation>
    </message>
    <message>
        <source>Operator ID</source>
        <translation>ID de operador</translation>
    </message>
    <message>
        <source>Sample ID</source>
        <translation>ID de muestra</translation>
    </message>
</context>
<context>
    <name>scheduleSettingsWgt</name>
    <message>
        <source>Schedule verification test</source>
        <translation>Programar verificación</translation>
    </message>
    <message>
        <source>Enter the number of tests you want to perform between each verification</source>
        <translation>Introduzca el número de pruebas entre cada verificación</translation>
    </message>
    <message>
        <source>Number of tests</source>
        <translation>Número de pruebas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Iniciar verificación</translation>
    </message>
    <message>
        <source>Verification history</source>
        <translation>Historial de verificaciones</translation>
    </message>
    <message>
        <source>There is an error in the input, please check!</source>
        <translation>Hay un error en la entrada, ¡compruébela!</translation>
    </message>
    <message>
        <source>The number of tests cannot be less than or equal to zero!</source>
        <translation>¡El número de pruebas debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>Successfully saved!</source>
        <translation>¡Guardado correctamente!</translation>
    </message>
    <message>
        <source>A verification test is recommended at least once a month. Make sure you have a thermometer and standard cassette at hand before running test.</source>
        <translation>Se recomienda una prueba de verificación al menos una vez al mes. Tenga a mano un termómetro y un casete patrón antes de la prueba.</translation>
    </message>
</context>
<context>
    <name>screenLightWgt</name>
    <message>
        <source>Screen brightness</source>
        <translation>Brillo de pantalla</translation>
    </message>
    <message>
        <source>Less bright</source>
        <translation>Menos brillo</translation>
    </message>
    <message>
        <source>More bright</source>
        <translation>Más brillo</translation>
    </message>
    <message>
        <source>The screen brightness could not be changed.</source>
        <translation>No se pudo cambiar el brillo de la pantalla.</translation>
    </message>
</context>
<context>
    <name>searchConditionDlg</name>
    <message>
        <source>Select data</source>
        <translation>Seleccionar datos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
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
        <translation>Elija el lote</translation>
    </message>
    <message>
        <source>Batch number:</source>
        <translation>Número de lote:</translation>
    </message>
    <message>
        <source>select item error</source>
        <translation>No se pudo seleccionar el analito</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please select a date</source>
        <translation>Seleccione una fecha</translation>
    </message>
    <message>
        <source>date:</source>
        <translation>Fecha:</translation>
    </message>
</context>
<context>
    <name>selectItem</name>
    <message>
        <source>Select your test variants</source>
        <translation>Seleccione sus variantes de prueba</translation>
    </message>
    <message>
        <source>You can always edit your selection later</source>
        <translation>Puede editar su selección más adelante</translation>
    </message>
    <message>
        <source>Add new test type</source>
        <translation>Añadir tipo de prueba</translation>
    </message>
    <message>
        <source>%1 successfully imported</source>
        <translation>%1 importado correctamente</translation>
    </message>
    <message>
        <source>Import failed!</source>
        <translation>¡Error de importación!</translation>
    </message>
    <message>
        <source>QR code format error!</source>
        <translation>¡Error de formato del código QR!</translation>
    </message>
    <message>
        <source>%1 is already available</source>
        <translation>%1 ya está disponible</translation>
    </message>
    <message>
        <source>%1 import error!</source>
        <translation>¡Error al importar %1!</translation>
    </message>
    <message>
        <source>Getting available test types!</source>
        <translation>¡Obteniendo tipos de prueba disponibles!</translation>
    </message>
    <message>
        <source>Please add a new test type by scanning the QR code provided inside the test kit.</source>
        <translation>Añada un nuevo tipo de prueba escaneando el código QR incluido en el kit de prueba.</translation>
    </message>
</context>
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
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
        <translation>Griego</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandés</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanés</translation>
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
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonio</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Swiss-German</source>
        <translation>Alemán suizo</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Seleccione el idioma</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Update new language by USB</source>
        <translation>Actualizar idiomas por USB</translation>
    </message>
    <message>
        <source>It need reboot to change language, continue?</source>
        <translation>Cambiar el idioma requiere reiniciar. ¿Continuar?</translation>
    </message>
    <message>
        <source>Language pack file not found!</source>
        <translation>¡No se encontró el archivo del paquete de idioma!</translation>
    </message>
    <message>
        <source>Language pack import error!</source>
        <translation>¡Error al importar el paquete de idioma!</translation>
    </message>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Idioma importado, ¡reinicie para completar la actualización!</translation>
    </message>
</context>
<context>
    <name>selectSampleTypeWgt</name>
    <message>
        <source>Select your sample type</source>
        <translation>Seleccione el tipo de muestra</translation>
    </message>
</context>
<context>
    <name>selectTestManually</name>
    <message>
        <source>Please complete a new test first</source>
        <translation>Realice primero una prueba nueva</translation>
    </message>
</context>
<context>
    <name>selectWifiWgt</name>
    <message>
        <source>Select a Wi-fi connection.</source>
        <translation>Seleccione una conexión Wi-Fi.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>正在连接, 请稍候</source>
        <translation>Conectando, espere</translation>
    </message>
    <message>
        <source>是否连接</source>
        <translation>Conectar a</translation>
    </message>
    <message>
        <source>wi-fi password for %1</source>
        <translation>Contraseña Wi-Fi de %1</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>¡Contraseña no válida!</translation>
    </message>
    <message>
        <source>正在连接 </source>
        <translation>Conectando a </translation>
    </message>
    <message>
        <source>连接WiFi失败，请确认密码</source>
        <translation>Error de conexión Wi-Fi, compruebe la contraseña</translation>
    </message>
    <message>
        <source>wi-fi password</source>
        <translation>Contraseña Wi-Fi</translation>
    </message>
    <message>
        <source>密码错误!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>connecting to </source>
        <translation>Conectando a </translation>
    </message>
</context>
<context>
    <name>settingsWgt</name>
    <message>
        <source>Select language</source>
        <translation>Seleccionar idioma</translation>
    </message>
    <message>
        <source>Select test types</source>
        <translation>Seleccionar tipos de prueba</translation>
    </message>
    <message>
        <source>Verification test</source>
        <translation>Prueba de verificación</translation>
    </message>
    <message>
        <source>Connect to internet</source>
        <translation>Conectar a Internet</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>QR code setup</source>
        <translation>Configurar código QR</translation>
    </message>
    <message>
        <source>Comment setup</source>
        <translation>Configurar comentarios</translation>
    </message>
    <message>
        <source>Sample ID setup</source>
        <translation>Configurar ID de muestra</translation>
    </message>
    <message>
        <source>Operator ID setup</source>
        <translation>Configurar ID de operador</translation>
    </message>
    <message>
        <source>Incubator setup</source>
        <translation>Configurar incubadora</translation>
    </message>
    <message>
        <source>Micro Switch setup</source>
        <translation>Configurar microinterruptor</translation>
    </message>
    <message>
        <source>LIMS</source>
        <translation>LIMS</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Date &amp;&amp; Time</source>
        <translation>Fecha &amp;&amp; hora</translation>
    </message>
    <message>
        <source>Screen brightness</source>
        <translation>Brillo de pantalla</translation>
    </message>
    <message>
        <source>Vellumix™ cloud</source>
        <translation>Nube Vellumix™</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
</context>
<context>
    <name>setupPrintWgt</name>
    <message>
        <source>Would you like to enable printing?</source>
        <translation>¿Desea activar la impresión?</translation>
    </message>
    <message>
        <source>Would you like to enable commenting?</source>
        <translation>¿Desea activar los comentarios?</translation>
    </message>
    <message>
        <source>Would you like to enable QR code scanning?</source>
        <translation>¿Desea activar el escaneo de códigos QR?</translation>
    </message>
    <message>
        <source>Would you like to enable data export to LIMS?</source>
        <translation>¿Desea activar la exportación de datos al LIMS?</translation>
    </message>
    <message>
        <source>Would you like to enable Sample ID?</source>
        <translation>¿Desea activar el ID de muestra?</translation>
    </message>
    <message>
        <source>Would you like to enable Operator ID?</source>
        <translation>¿Desea activar el ID de operador?</translation>
    </message>
    <message>
        <source>Would you like to enable incubator?</source>
        <translation>¿Desea activar la incubadora?</translation>
    </message>
    <message>
        <source>Would you like to enable the micro switch?</source>
        <translation>¿Desea activar el microinterruptor?</translation>
    </message>
    <message>
        <source>Read Only Function Setting</source>
        <translation>Función «Solo lectura»</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>You can always change this later in settings.</source>
        <translation>Puede cambiarlo más adelante en la configuración.</translation>
    </message>
    <message>
        <source>Not for now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>On: You will see both &apos;Read Only&apos; and &apos;Incubate and Read&apos; options during testing</source>
        <translation>Activado: verá las opciones «Solo lectura» e «Incubar y leer» durante la prueba</translation>
    </message>
    <message>
        <source>Off: You will only see &apos;Incubate and Read&apos; option during testing</source>
        <translation>Desactivado: solo verá la opción «Incubar y leer» durante la prueba</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Iniciar sesión en la nube Vellumix™</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Wrong username or password, please try again</source>
        <translation>Usuario o contraseña incorrectos, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Vellumix™ v. 0.1.19</source>
        <translation>Vellumix™ v. 0.1.19</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Are you sure to log out?</source>
        <translation>¿Seguro que desea cerrar sesión?</translation>
    </message>
</context>
<context>
    <name>skipNetConnectDlg</name>
    <message>
        <source>Are you sure you want to skip this step</source>
        <translation>¿Seguro que desea omitir este paso?</translation>
    </message>
    <message>
        <source>Establishing connection to the internet ensures that the desktop reader is updated and secure. You can always change this later in the settings.</source>
        <translation>La conexión a Internet mantiene el lector actualizado y seguro. Puede cambiarlo más adelante en la configuración.</translation>
    </message>
    <message>
        <source>Yes, skip for now</source>
        <translation>Sí, omitir por ahora</translation>
    </message>
    <message>
        <source>Let me connect to the internet</source>
        <translation>Conectarme a Internet</translation>
    </message>
</context>
<context>
    <name>skipSignDlg</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Skipping the sign in, you’re left with no security, are you sure you want to continue?</source>
        <translation>Si omite el inicio de sesión, el lector queda sin protección. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, skip</source>
        <translation>Sí, omitir</translation>
    </message>
</context>
<context>
    <name>softwareUpdateWgt</name>
    <message>
        <source>Install now</source>
        <translation>Instalar ahora</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <translation>Esperando...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Una actualización de software puede borrar los datos del lector. Haga primero una copia de seguridad.</translation>
    </message>
    <message>
        <source>Looking for new software update</source>
        <translation>Buscando actualización de software</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Please establish the internet connection again</source>
        <translation>Vuelva a establecer la conexión a Internet</translation>
    </message>
    <message>
        <source>A new version is found, do you want to view the update?</source>
        <translation>Hay una versión nueva. ¿Desea ver la actualización?</translation>
    </message>
    <message>
        <source>The instrument has the latest software already installed and there is no newer version available on Cloud.</source>
        <translation>El equipo ya tiene instalado el software más reciente y no hay una versión más nueva en la nube.</translation>
    </message>
    <message>
        <source>Poor network connectivity, connection timeout! Continue or cancel this download?</source>
        <translation>Conexión de red deficiente, tiempo agotado. ¿Continuar o cancelar la descarga?</translation>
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
        <translation>La descarga no ha finalizado. ¿Desea detenerla?</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Actualizar
igualmente</translation>
    </message>
</context>
<context>
    <name>soundWgt</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>tempCheckWgt</name>
    <message>
        <source>Temperature check in</source>
        <translation>Comprobar temperatura</translation>
    </message>
    <message>
        <source>Manually type in the temperature displayed on the external thermometer</source>
        <translation>Escriba la temperatura que muestra el termómetro externo</translation>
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
        <translation>Hay un error en la entrada, ¡compruébela!</translation>
    </message>
    <message>
        <source>Please make sure the temperature is stabilised on the external thermometer before entering the displayed temperature. This may take 1-2 minutes.</source>
        <translation>Asegúrese de que la temperatura del termómetro externo se haya estabilizado antes de introducir la temperatura mostrada. Puede tardar 1-2 minutos.</translation>
    </message>
</context>
<context>
    <name>temperatureWatch</name>
    <message>
        <source>接收</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Borrar datos</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>积分限幅</source>
        <translation>Límite integral</translation>
    </message>
    <message>
        <source>加热效率</source>
        <translation>Eficiencia calent.</translation>
    </message>
    <message>
        <source>温控差值</source>
        <translation>Banda de control</translation>
    </message>
    <message>
        <source>发送出错,请重新发送。</source>
        <translation>Error de envío, envíe de nuevo.</translation>
    </message>
    <message>
        <source>接收成功</source>
        <translation>Recibido</translation>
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
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Operator ID:</source>
        <translation>ID oper.:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>ID muestra:</translation>
    </message>
    <message>
        <source>Upload status:</source>
        <translation>Estado de envío:</translation>
    </message>
    <message>
        <source>Annotation:</source>
        <translation>Anotación:</translation>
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
        <translation>Concentración:</translation>
    </message>
    <message>
        <source>Mark as positive control</source>
        <translation>Marcar como control positivo</translation>
    </message>
    <message>
        <source>Re-read test</source>
        <translation>Releer prueba</translation>
    </message>
    <message>
        <source>Out of sync</source>
        <translation>No sincronizado</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Test is negative</source>
        <translation>Prueba negativa</translation>
    </message>
    <message>
        <source>Test is positive</source>
        <translation>Prueba positiva</translation>
    </message>
    <message>
        <source>Test is invalid</source>
        <translation>Prueba no válida</translation>
    </message>
    <message>
        <source>Test is weak positive</source>
        <translation>Prueba positiva débil</translation>
    </message>
    <message>
        <source>Run second confirmation test</source>
        <translation>Segunda prueba de confirmación</translation>
    </message>
    <message>
        <source>Print result</source>
        <translation>Imprimir resultado</translation>
    </message>
    <message>
        <source>Run new test</source>
        <translation>Nueva prueba</translation>
    </message>
    <message>
        <source>Run confirmation test</source>
        <translation>Prueba de confirmación</translation>
    </message>
    <message>
        <source>Mark it as</source>
        <translation>Marcar como</translation>
    </message>
    <message>
        <source>The test has not been fully developed; It requires extra incubation. Results will be displayed soon.</source>
        <translation>La prueba no se ha desarrollado por completo y necesita incubación adicional. Los resultados se mostrarán en breve.</translation>
    </message>
    <message>
        <source>The test is invalid. For further guidance, reach out to your manager.</source>
        <translation>La prueba no es válida. Para más indicaciones, contacte con su responsable.</translation>
    </message>
    <message>
        <source>Are you sure you want to return without finishing the confirmation flow?</source>
        <translation>¿Seguro que desea volver sin terminar la confirmación?</translation>
    </message>
    <message>
        <source>Are you sure you want to mark test as one of the following?</source>
        <translation>¿Seguro que desea marcar la prueba como una de las siguientes?</translation>
    </message>
    <message>
        <source>Result printed</source>
        <translation>Resultado impreso</translation>
    </message>
</context>
<context>
    <name>timeSetWgt</name>
    <message>
        <source>Date &amp; Time Setup</source>
        <translation>Ajustar fecha y hora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>¡Error al ajustar la hora del sistema!</translation>
    </message>
</context>
<context>
    <name>touchlag</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>updateProgram</name>
    <message>
        <source>程序更新</source>
        <translation>Actualizar programa</translation>
    </message>
    <message>
        <source>更新程序</source>
        <translation>Actualizar programa</translation>
    </message>
    <message>
        <source>网络更新</source>
        <translation>Actualizar por red</translation>
    </message>
    <message>
        <source>更新启动界面</source>
        <translation>Actual. pantalla inicio</translation>
    </message>
    <message>
        <source>重启</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>更新BIN</source>
        <translation>Cargar BIN</translation>
    </message>
    <message>
        <source>更新X轴</source>
        <translation>Actualizar eje X</translation>
    </message>
    <message>
        <source>更新Y轴</source>
        <translation>Actualizar eje Y</translation>
    </message>
    <message>
        <source>更新温控</source>
        <translation>Actualizar temp.</translation>
    </message>
    <message>
        <source>未找到U盘，请确认U盘已插入并重试...</source>
        <translation>No se encontró memoria USB, introduzca una e inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>未找到Update文件夹...</source>
        <translation>No se encontró la carpeta Update...</translation>
    </message>
    <message>
        <source>Update BIN: %1/%2</source>
        <translation>Actualizando BIN: %1/%2</translation>
    </message>
    <message>
        <source>The update is being installed, please do not power off the instrument!</source>
        <translation>Instalando la actualización, ¡no apague el equipo!</translation>
    </message>
    <message>
        <source>Update completed!</source>
        <translation>¡Actualización completada!</translation>
    </message>
    <message>
        <source>开始更新BIN,请稍等...</source>
        <translation>Actualizando BIN, espere...</translation>
    </message>
    <message>
        <source>新程序未找到!</source>
        <translation>¡No se encontró el programa nuevo!</translation>
    </message>
    <message>
        <source>BIN文件格式错误!</source>
        <translation>¡Error de formato del archivo BIN!</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>¡Error al copiar el programa nuevo!</translation>
    </message>
    <message>
        <source>开始更新程序,请稍等...</source>
        <translation>Actualizando el programa, espere...</translation>
    </message>
    <message>
        <source>更新包不匹配!</source>
        <translation>¡El paquete de actualización no coincide!</translation>
    </message>
    <message>
        <source>正在拷贝程序,请稍等...</source>
        <translation>Copiando el programa, espere...</translation>
    </message>
    <message>
        <source>拷贝程序成功</source>
        <translation>Programa copiado</translation>
    </message>
    <message>
        <source>请重启仪器以完成更新...</source>
        <translation>Reinicie el equipo para completar la actualización...</translation>
    </message>
    <message>
        <source>开始更新启动界面,请稍等...</source>
        <translation>Actualizando la pantalla de inicio, espere...</translation>
    </message>
    <message>
        <source>正在更新启动界面,请稍等...</source>
        <translation>Actualizando la pantalla de inicio, espere...</translation>
    </message>
    <message>
        <source>未找到启动界面文件!</source>
        <translation>¡No se encontró el archivo de inicio!</translation>
    </message>
    <message>
        <source>更新启动界面出错!</source>
        <translation>¡Error al actualizar la pantalla de inicio!</translation>
    </message>
    <message>
        <source>更新启动界面完成!</source>
        <translation>¡Pantalla de inicio actualizada!</translation>
    </message>
    <message>
        <source>准备重启,请稍等...</source>
        <translation>Preparando el reinicio, espere...</translation>
    </message>
    <message>
        <source>The board did not answer the firmware update.</source>
        <translation>La placa no respondió a la actualización del firmware.</translation>
    </message>
</context>
<context>
    <name>updateThread</name>
    <message>
        <source>No USB flash drive found, please make sure the USB flash drive is inserted and try again...</source>
        <translation>No se encontró memoria USB, compruebe que está conectada e inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>Update folder not found...</source>
        <translation>No se encontró la carpeta Update...</translation>
    </message>
    <message>
        <source>Update package does not match!</source>
        <translation>¡El paquete de actualización no coincide!</translation>
    </message>
    <message>
        <source>BIN file format error!</source>
        <translation>¡Error de formato del archivo BIN!</translation>
    </message>
    <message>
        <source>BIN file copy error!</source>
        <translation>¡Error al copiar el archivo BIN!</translation>
    </message>
    <message>
        <source>Can not find the package.Please check whether the tar package is exist in the  update folder or not.</source>
        <translation>No se encuentra el paquete. Compruebe que el paquete tar está en la carpeta Update.</translation>
    </message>
    <message>
        <source>拷贝新程序出错!</source>
        <translation>¡Error al copiar el programa nuevo!</translation>
    </message>
    <message>
        <source>Do you want to restart the instrument to complete the update for now?
To prevent the data loss, please export your Test Records before restart.</source>
        <translation>¿Desea reiniciar el equipo ahora para completar la actualización?
Para evitar la pérdida de datos, exporte sus registros de prueba antes de reiniciar.</translation>
    </message>
</context>
<context>
    <name>updateWgt</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>USB Update</source>
        <translation>Actualizar por USB</translation>
    </message>
    <message>
        <source>Net Update</source>
        <translation>Actualizar por red</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Restablecer fábrica</translation>
    </message>
    <message>
        <source>With software update you may lose your data on the reader, make a backup of your data</source>
        <translation>Una actualización de software puede borrar los datos del lector. Haga primero una copia de seguridad.</translation>
    </message>
    <message>
        <source>Update
anyway</source>
        <translation>Actualizar
igualmente</translation>
    </message>
    <message>
        <source>Updating program please wait...</source>
        <translation>Actualizando el programa, espere...</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>password error!</source>
        <translation>¡Contraseña incorrecta!</translation>
    </message>
    <message>
        <source>The database could not be reset. The settings are reset, the test records are kept.</source>
        <translation>No se pudo restablecer la base de datos. Se ha restablecido la configuración y se conservan los registros de prueba.</translation>
    </message>
</context>
<context>
    <name>verificationTestDlg</name>
    <message>
        <source>Verification recommended</source>
        <translation>Verificación recomendada</translation>
    </message>
    <message>
        <source>Start verification now</source>
        <translation>Iniciar verificación</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>A verification test is recommended at this stage. Make sure you have a thermometer and verification strip at hand before running test. You can also schedule verification tests in settings.</source>
        <translation>Se recomienda una prueba de verificación en este momento. Tenga a mano un termómetro y una tira de verificación antes de la prueba. También puede programar las pruebas de verificación en la configuración.</translation>
    </message>
</context>
<context>
    <name>wifiPwInputDlg</name>
    <message>
        <source>Enter the password of the wi-fi connection</source>
        <translation>Introduzca la contraseña de la conexión Wi-Fi</translation>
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
        <translation>Escriba un comentario sobre su resultado</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Test Related info</source>
        <translation>Información de la prueba</translation>
    </message>
</context>
</TS>
