<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>无法写入 G-code 文件（%2）：
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>磁盘上已有的文件保留原有内容。</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>无法恢复此文件的原有内容（%2）：
%1
其副本保存在：
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>没有可保存的切片 G-code。请重新切片模型后再保存。</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>无法读取 G-code 文件 %1。未作任何更改。</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>文件 %1 中没有可显示的 G-code 移动指令。未作任何更改。</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 和 %2 不能同时打印。请为其中一个料盒选择其他材料。</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>同时打印 %1 和 %2 难度较大，可能会失败。切片将继续进行。</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>无法读取设置文件，已将其保留为“%1”。程序将使用默认设置启动。</translation>
    </message>
    <message>
        <source>MainMsg_SettingsNotWritable</source>
        <translation>无法写入设置文件 %1，因此在程序中所做的任何选择都无法保存。请确保该路径为可写入的文件（或移除该位置上已有的内容），然后重新启动程序。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>打印机型号“%1”不完整：缺少其机器设置文件。请重新选择打印机型号。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>打印机型号“%1”不完整：其打印机列表（list.ini）缺失或为空。请重新选择打印机型号。</translation>
    </message>
    <message>
        <source>MainMsgR</source>
        <translation>确定要退出程序吗？</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>复制打印模式</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>快速 - 低质量打印</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>常速 - 标准质量打印</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 标准质量打印</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>慢速 - 高质量打印</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>简易模式</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>是否切换到简易模式？每个料盒都将使用其材料的简易预设。</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>是否切换到高级模式？将加载您上次使用的高级配置。</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>设置模式已更改。</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>是否将每个料盒的配置重置为初始值？</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>配置已重置。</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>此配置不能用于该料盒：它不是配置文件，或其材料无法在此打印机型号上选用。</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>配置已导入。</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>MainMsg_ResetFailed</source>
        <translation>无法重置配置，配置保持不变。</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>无法加载打印机型号 %1 的配置。将继续使用打印机型号 %2。</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>配置已导出。</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>分层&lt;br/&gt;换色</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>打开 3D 模型</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3D 模型另存为</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>无法加载“%1”：%2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>模型大于 500 mm，将被缩小以适合可打印区域。</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>模型小于 5 mm。它是否以英寸为单位绘制？选择“是”可将其放大 25.4 倍。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>没有可保存的模型。</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>有模型位于可打印区域之外。请先将其移入可打印区域。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>模型已保存。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>无法保存模型。无法写入此文件（%2）：
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>以下文件已存在：
%1
要替换它们吗？</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>请先加载模型。</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>打印前请先打开模型文件。</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>此 G-code 文件不是为 %1 生成的。请针对此打印机对模型进行切片。</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>未选择打印机。请在打印机列表中选择一台打印机。</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>只有网络打印机才能使用打印机网页。</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>打印机 %1（%2）无响应。请检查打印机是否已开机并已连接到网络。</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>打印机 %1 的地址 %2 无法使用：每个部分都必须是 0 到 255 之间且不带前导零的数字。请从打印机列表中删除该打印机，然后按地址重新添加。</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>未找到 USB 打印机。请检查打印机是否已连接并已开机。</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>该打印机的型号与所选型号不同。请在打印前选择该打印机的型号。</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>复制打印要求两个料盒中的材料相同。</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>此 G-code 文件所需的材料与打印机料盒中的 %1 不同。请更换料盒。</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>未检测到本次打印所需的料盒。请插入料盒后重试。</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>料盒中的材料与打印设置中的材料不一致。请更换料盒或修改设置。</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>打印平台已清空且干净。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>打印机在当前状态下无法接收打印任务。请检查打印机。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>打印机尚未准备好打印。请检查打印机。</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>打印机没有响应。请确认打印机已开启并已连接到网络，然后重试。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>打印机需要先进行平台调平才能打印。请在打印机上调平平台。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>打印机需要先进行喷嘴校准才能打印。请在打印机上校准喷嘴。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>此计算机未连接到网络。</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>正在发送打印任务。请等待发送完成。</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>正在检查打印机...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>G-code 文件已保存。</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>请先选择模型。</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>模型的部分壁比喷嘴可打印的厚度还薄。打印出来的这些部分可能缺失或强度不足。</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>模型有悬垂部分，不加支撑可能打印效果不佳。建议开启支撑。</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>不再显示此警告</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>底筏路径很短，底筏可能无法粘附在打印平台上。建议使用帽檐或增大底筏边距。</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>从已保存的 G-code 文件打印时，无法使用电子邮件通知和网络摄像头。</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>是否保存 G-code 文件？</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>米</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>保存 G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>打开 G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>磁盘上已有的文件未被更改。</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 不是配置文件：其中没有任何配置项。已保留当前使用的配置。</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>未导入配置 %1：其设置 %2 的值为 %3，无法用于打印。已保留当前使用的配置。</translation>
    </message>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>无法读取文件 %1。配置未作更改。</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>打印机文件 %1 未给出可用的料盒数量。配置未作更改。</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>无法将配置写入 %1。</translation>
    </message>
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>文件 %1 中没有结束代码。没有结束代码的打印任务会让加热器和电机一直开着，因此未加载该打印机型号。</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>文件 %1 中有一行“%2”，打印机无法按预期执行：一条移动喷头、设定位置或温度的命令缺少数字。未加载该打印机型号。</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>文件 %1 中有一行超过 %2 个字符，远超任何 G-code 行所需：“%3”。未加载该打印机型号。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>%1 中的设置 %2 超过 %3 个字符，远超任何设置所需。未读取该文件。</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>配置 %1 未给出 %2 的值，而这些设置项没有内置默认值。配置未作更改。</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>打印机型号名称 %1 与已安装的打印机型号文件夹名称均不匹配。配置未作更改。</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>无法写入配置（%2）：
%1</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>已有同名的文件夹</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>链接形成循环或层级过多</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>文件对此磁盘而言过大</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>无法读写磁盘</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>这是其他用户在共享文件夹中创建的链接，不会跟随</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>文件正在使用中：另一次保存正在写入它</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>本次保存的另一个文件指向同一个文件</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>这是特殊文件（如管道）的名称，不是普通文件</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>另一个程序锁定了该文件（它可能正在读取或写入该文件）</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>询问您的那个文件已不在此名称下：请重新保存，以便就现在的文件再次询问您</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>询问您之后该文件已被更改：请重新保存，以便就该文件的当前内容再次询问您</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>系统错误 %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>以下文件已被替换为新文件：
%1
其他文件保留原有内容。</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>开始保存后，另一个程序以此名称创建了文件：请重新保存，以便询问您是否替换它</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>正在加载文件..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>正在后处理..</translation>
    </message>
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>有一行超过 %1 字节，超出本程序可读取的上限</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>坐标 (%1, %2, %3) 不是数字或超出 %4 mm</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>未指定文件</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1 是空文件</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1 不是 STL、PLY、OBJ 或 AMF 文件</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>内存不足，无法读取 %1</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>已取消加载</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>文件中没有三角形</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>AMF 文本大于 %1，超出本程序可读取的上限</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>zip 压缩包中没有模型文件</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1 既不是 AMF 文本，也不是可读取的 zip 压缩包</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>zip 压缩包已损坏</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>zip 压缩包中的 %1 已加密</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>无法解压 zip 压缩包中的 %1（方式 %2）</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>zip 压缩包中的 %1 解压后大于 %2，超出本程序可读取的上限</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>zip 压缩包中的 %1 已损坏（错误 %2）</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>zip 压缩包中的 %1 已损坏（校验和）</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>AMF 文本的元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>AMF 对象 %1 中没有三角形</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>AMF 文本不是格式正确的 XML（第 %1 行，第 %2 列）</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>内存不足，无法解析 AMF 文本</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>AMF 文本中没有对象</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>AMF 对象 %1 的三角形 %2 指向顶点 %3，但该对象只有 %4 个顶点</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>AMF 对象 %1 的三角形 %2 指向的顶点不是数字，该对象有 %3 个顶点</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>第 %1 行的面顶点 %2 没有对应的点（共有 %3 个点）</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>PLY 文件头没有 end_header 行</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>PLY 文件缺少 vertex 或 face 元素</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>PLY 元素 %1 的数量为负数</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>PLY 属性 %1 的类型本程序无法识别</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>PLY 的 vertex 或 face 元素没有属性</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>PLY 文件头声明了 %1 个顶点和 %2 个面，多于文件所含的数据</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>PLY 数据在读完所声明的全部元素之前就结束了</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>PLY 列表有 %1 项</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>面 %1 引用了顶点 %2，但只有 %3 个顶点</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>PLY 数据在 %2 行 %3 中的第 %1 行后结束</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>PLY 顶点 %1 有 %2 个值，少于其 %3 个属性</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>PLY 面 %1 给出的顶点少于其 %2 个</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>作为二进制 STL 太短（%1 字节）</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>二进制 STL 在文件头声明的 %2 个三角形中的第 %1 个之后就结束了</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>读取 %1 时在 %3 字节中的第 %2 字节处中断</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>正在切片..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>正在生成多边形..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>正在生成壁轮廓..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>正在生成表层..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>设置中指定了此打印机没有的料盒。请为模型、支撑和平台附着选择此打印机的料盒，然后重新切片。</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>模型及其裙边、帽檐或底筏，或擦拭塔超出了打印平台。请将模型移向平台中央或缩小平台附着范围，然后重新切片。</translation>
    </message>
    <message>
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>模型位于打印平台上，但由于 %1，其周围打印的部分超出了平台。请更改该设置或将模型移向平台中央，然后重新切片。</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>模型（含底筏）的高度超出了此打印机的可打印高度。请缩小模型或换一个较矮的面朝下放置，然后重新切片。</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>模型的宽度或深度超出了打印平台。请缩小模型或每次少切片几个模型，然后重新切片。</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>模型的任何部分都不会被打印：其壁比一条线还薄，或其表面未封闭，导致没有任何层能围合出区域。请修复模型、加厚模型或选择更细的线宽，然后重新切片。</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>内存不足，无法切片这些模型。请关闭其他程序，或减少模型数量、缩小模型，然后重新切片。</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Generating GCode..</source>
        <translation>正在生成 G-code..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>无法在数据文件夹中写入 G-code 文件。请检查磁盘是否有可用空间以及数据文件夹是否可写，然后重新切片。</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>当前设置</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>%2 中的设置项 %1 为 %3，超出了其旁边注明的范围 %4 至 %5。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>%2 中的设置项 %1 为 %3，不是有限数值。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>%2 中的设置项 %1 为 %3；任何设置项的数值大小都不得超过 %4。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>%2 中的设置项 %1 为 %3；该值不得小于 %4。</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>没有输入框显示此设置：请在该文件中更正，或导入一个给出可用值的配置文件。</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>请在料盒 %1 的高级设置中修改。</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>请在该文件中更正，或指定一个给出可用值的配置文件。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>%2 中的设置项 %1 为 %3；该值必须大于 %4。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>%2 中的设置项 %1 写为“%3”，不是数字。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>%2 中的设置项 %1 为 %3；该值不得大于 %4。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>%2 中的设置项 %1 为 %3；该值不得大于 %4（即 %5 的值）。</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>切片已停止。</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>未打开支撑编辑。</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>未打开分层换色面板。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>%2 中的设置项 %1 为 %3，不是其任何一个选项：%4。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>%2 中的设置项 %1 写为“%3”，但它必须是整数。</translation>
    </message>
    <message>
        <source>ProfileMsg_ChoiceSeparator</source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>通过 IP 地址查找打印机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>输入打印机 IP 地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>请填写 IP 地址的全部四个部分。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>IP 地址的每个部分都必须是 0 到 255 之间的数字。</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>IP 地址的各部分除 0 本身外不能以 0 开头：请输入 13，而不是 013。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>此 IP 地址上没有打印机响应。请检查地址是否正确以及打印机是否已开机。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>此 IP 地址上的设备不是受支持的 3D 打印机。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>此计算机未连接到网络。</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>正在询问 %1 上的打印机...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>此 IP 地址上的打印机没有响应。请确认打印机已开启并处于就绪状态，然后重试。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 尚无此打印机型号的设置。是否打开下载页面获取最新版本？</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>添加我的打印机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>通过 IP 地址查找打印机</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>请从列表中选择一台打印机。</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>此计算机未连接到网络。</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>未找到打印机。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 尚无此打印机型号的设置。是否打开下载页面获取最新版本？</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>料盒信息</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>使用自定义颜色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>自定义配置列表</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>请选择要编辑的配置。</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>请只选择一个要编辑的配置。</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>无法删除配置文件：</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>无法读取自定义配置列表，列表保持不变：</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>无法保存自定义配置列表：</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>找不到或无法读取配置文件：</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start / End G-code</source>
        <translation>开始 / 结束 G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>开始 G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>结束 G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1 由 %2 开发。</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016-2026 %1。保留所有权利。</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X 轴 (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y 轴 (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>移至中心</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>重置位置</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>复制所选模型</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>副本数量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>我的打印机</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>添加网络打印机</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>添加本地打印机</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>此打印机已在您的列表中。</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>请选择一台打印机。</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>无法读取您的打印机列表。原列表已保留为 %1，并已保存新列表。</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>无法读取打印机列表中的打印机 %1（%2），已将其略去；保存列表时会将其删除。其他打印机照常列出。</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>无法添加此打印机：打印机列表无法保存它报告的地址或型号。</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>优化打印方向</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>简易模式</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>快速打印配置</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>快速 - 低质量打印</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>常速 - 标准质量打印</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 标准质量打印</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>慢速 - 高质量打印</translation>
    </message>
    <message>
        <source>fast_mode_tooltip</source>
        <translation>层更厚、速度更快：打印用时更短，但层纹较明显。</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>层厚与速度均衡，适合日常打印。</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>速度更低、风扇更安静，适合在有人的地方打印。</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>以低速打印薄层，细节更精细；打印用时较长。</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>1 号料盒</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>2 号料盒</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>平台附着</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>料盒编号</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>接触平台</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>所有位置</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>支撑图案</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>之字形</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>填充密度 (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>填充图案</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>晶体 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>晶体 (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>擦拭塔</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>启用擦拭塔</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>外层料盒编号</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>内层料盒编号</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>料盒(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>料盒(2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>无法读取该料盒材料的预设文件。该料盒保留之前的配置。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Setting</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>打印机型号</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>喷嘴数量</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>打印机控制</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>热床加热功能</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>机器中心为 (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>打印尺寸</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>最大宽度 (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>最大深度 (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>最大高度 (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>电子邮件发送</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>收件人地址</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>检查次数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>打印机是否加热打印平台；由打印机型号决定。</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>将坐标原点置于打印平台中心。</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>接收打印过程图片的电子邮件地址（以“;”分隔），以及发送检查的次数。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>无法加载打印机型号的设置。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>原点位于中心时，为此打印机生成的 G-code 将使用不同的坐标。请仅在打印机需要时更改此项。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>有电子邮件地址无效。多个地址请以“;”分隔。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>电子邮件收件人已更改，将从下次切片起生效。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>料盒列表</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>配置参数</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>无法读取配置“%1”的文件。该料盒现显示默认值。</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>找不到或无法读取配置文件：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 需要 OpenGL 2.1 或更高版本，而此计算机提供的版本较旧。3D 视图可能无法正常工作。</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>正在加载模型..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>正在保存 G-code..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>正在保存模型..</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>X 轴 (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Y 轴 (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Z 轴 (°)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>重置方向</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>X 比例</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Y 比例</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Z 比例</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>X 尺寸 (mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Y 尺寸 (mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Z 尺寸 (mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>所选模型的缩放比例不同。请选择缩放比例相同的模型进行统一缩放。</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>选择料盒</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>未加载模型。</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>选择料盒</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>所有料盒</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>SelectModelDialog</source>
        <translation>选择打印机型号</translation>
    </message>
    <message>
        <source>Select your printer model.</source>
        <translation>请选择您的打印机型号。</translation>
    </message>
    <message>
        <source>SelectModelMsg_damaged</source>
        <translation>此处未安装打印机型号。以下打印机型号文件夹已损坏（括号内为无法读取的文件）：%1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>此处未安装打印机型号：%1 中没有打印机型号文件夹。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>SelectModelMsg_damagedOne</source>
        <translation>此处未安装打印机型号。此打印机型号文件夹已损坏（括号内为无法读取的文件）：%1</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>鼠标操作 / 快捷键</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>移至中心</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>复制对象</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>合并对象</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>拆分对象</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>删除所有对象</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>重新加载所有对象</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>删除所有支撑</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>重置所有支撑</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>在当前设置下，无法将模型缩放至适合可打印空间。</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>悬垂</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>显示悬垂</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>无法检查版本。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>版本服务未提供此程序的版本信息。请稍后重试。</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>有新版本（%1）可用。是否打开下载页面？</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>您使用的已是最新版本。</translation>
    </message>
</context>
<context>
    <name>tavikPClass</name>
    <message>
        <source>Open 3D model</source>
        <translation>打开 3D 模型</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>等轴测视图</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>常规视图</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>分层视图</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>空驶线</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>支撑画笔大小</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;半径&lt;br/&gt;大小&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>从所选层起更换料盒或暂停打印</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;分层&lt;br/&gt;换色&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Load Model</source>
        <translation>加载模型</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>保存 G-code</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>简易模式</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>打印机设置</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>开始 / 结束 G-code</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>我的打印机</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>添加网络打印机</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>通过 IP 地址查找打印机</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>加载 G-code</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>添加本地打印机</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>网页监控</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>厚度 / 悬垂</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>优化打印方向</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>在线常见问题</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>初始视图</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>保存模型</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>复制打印</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>料盒信息</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>自定义配置</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>重置配置</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>配置的层高为 0。请将层高设为大于 0 的值后再编辑支撑。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>每个打印层的高度。层越薄，表面越精细，但打印用时越长。所有料盒共用。</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>使用此料盒打印时的喷嘴温度。</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>热床的温度。所有料盒共用。</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>填充密度 (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>模型内部的填充程度：0 % 为空心，100 % 为实心。</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>耗材</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>此料盒中耗材的材料。</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>直径 (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>耗材的直径。仅在使用非原厂耗材时才需更改。</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>流量补偿 (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>按比例调整挤出的材料量。100 % 表示按计算量挤出。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>壁厚 (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>外壁的厚度，决定打印几圈壁线。</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>底层/顶层厚度 (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>模型底部和顶部实心层的厚度。</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>首层的高度。首层越厚，与平台粘附越牢。所有料盒共用。</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>首层线宽 (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>首层线宽相对于常规线宽的比例。所有料盒共用。</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>梳理模式</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>使空驶移动保持在模型内部，以减少回抽和拉丝。所有料盒共用。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>不含表层</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>填充图案</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>模型内部填充线的图案。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>晶体 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>晶体 (2)</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>填充重叠 (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>填充与壁的重叠程度，以线宽的百分比表示。</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>顶部实心填充</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>将顶部各层打印为实心。</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>底部实心填充</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>将底部各层打印为实心。</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>先打印填充</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>每层先打印填充，再打印壁。</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>表层轮廓</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>在顶部和底部实心区域周围打印一圈轮廓。</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>表层类型</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>顶部和底部实心层的图案。</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>质量 / 填充</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>打印速度 (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>打印时喷嘴的移动速度。</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>空驶速度 (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>不打印时的移动速度。</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>首层速度 (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>首层的打印速度。首层打印得慢，与平台粘附更牢。</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>填充速度 (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>填充线的打印速度。</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>顶层/底层速度 (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>顶部和底部实心层的打印速度。</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>外壁速度 (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>最外层壁的打印速度。速度越慢，表面越光滑。</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>内壁速度 (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>内壁的打印速度。</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>回抽</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>启用回抽</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>空驶前回抽耗材，防止渗料。</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>速度 (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>回抽耗材的速度。</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>距离 (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>回抽的耗材长度。</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>最小空驶距离 (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>触发回抽的最短空驶距离。</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>回抽前最小挤出量 (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>两次回抽之间必须挤出的耗材长度。</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>回抽时 Z 抬升 (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>回抽后空驶时，将喷嘴抬升此高度。</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>常规风扇速度 (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>普通层的风扇速度。</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>最大风扇速度 (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>按最短层时间打印的层所用的风扇速度。</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>常规风扇速度起始高度 (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>从此高度起，风扇以常规速度运转。</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>启用冷却风扇 (开/关)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>打印时开启冷却风扇。</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>最短层时间 (s)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>每层的打印用时至少为此值，以便充分冷却。</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>最低速度 (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>最短层时间不会使打印速度降至此速度以下。</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>平台下降</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>在某层等待冷却时降低平台。</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>回抽 / 冷却</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>回抽 / 恢复</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>回抽距离 (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>打印机切换到另一个料盒时回抽的耗材长度。</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>回抽速度 (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>切换料盒时的回抽速度。</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>切换料盒时平台下降的距离。所有料盒共用。</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>额外恢复挤出量 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>料盒恢复工作时额外挤出的耗材长度（小于 0 时为少挤出）。</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>额外恢复速度 (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>额外恢复挤出的速度。</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>待机温度 / 预热</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>启用待机温度</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>让闲置的喷嘴降温至待机温度。</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>打印中待机温度</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>另一个料盒打印时，闲置喷嘴的温度。</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>初始待机温度</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>喷嘴首次打印之前的温度。</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>启用预热</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>在闲置喷嘴下次使用之前将其预热。</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>预热提前时间 (s)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>闲置喷嘴在下次使用之前提前多久开始加热。</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>多喷嘴</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>擦拭塔</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>启用擦拭塔</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>打印一座塔，每次切换料盒后在塔上清洁喷嘴。</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>擦拭塔位置</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>擦拭塔在平台上的位置。</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>左后方</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>正后方</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>右后方</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>左侧中间</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>右侧中间</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>左前方</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>正前方</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>右前方</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>擦拭塔填充密度 (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>擦拭塔的填充密度。</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>擦拭塔底筏边距 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>擦拭塔下方底筏的边距。</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>擦拭塔外层料盒编号</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>打印擦拭塔外层部分的料盒。</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>料盒(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>料盒(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>擦拭塔底座尺寸 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>擦拭塔底座的边长。</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>擦拭塔外层尺寸 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>擦拭塔外层部分的边长。</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>擦拭塔内层料盒编号</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>打印擦拭塔内层部分的料盒，始终为另一个料盒。</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>擦拭塔内层尺寸 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>擦拭塔内层部分的边长。</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>模型错误修正</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>螺旋化外轮廓</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>只将外壁打印为一条连续上升的螺旋线（花瓶模式）。</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>仅沿网格表面</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>将网格表面打印为单层壁，不打印填充。</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>合并模式 A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>将模型中相互重叠的部分合并为一体。</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>合并模式 B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>合并相互重叠的部分，并保留其中的孔洞。</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>闭合开放面</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>闭合模型表面的缺口，而不是使其保持开放。</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>深度缝合</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>尽力连接模型的开放边缘。速度较慢。</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>热床温度</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>层高 (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>首层厚度 (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>平台下降 (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>此耗材直径与原厂耗材不同。请仅在使用该直径的耗材时采用此值。</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>此喷嘴温度超出了该材料的推荐范围。</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>此值高于推荐值，首层可能无法粘附在平台上。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>切片将拒绝此值：不得大于 %1。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>切片将拒绝此值：不得小于 %1。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>切片将拒绝此值：必须大于 %1。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>切片将拒绝此值：必须介于配置文件给定的范围 %1 到 %2 之间。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>切片将拒绝此值：配置文件在此处没有可用的数字。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>切片将拒绝此值：配置文件在此处为“%1”，但此处须为整数。</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>擦拭塔尺寸不匹配：底座必须比外层部分大，内层部分必须比外层部分小，且每边相差五个线宽。</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>此配置不在列表中，无法选择。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>在悬垂下方打印支撑的位置。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>接触平台</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>所有位置</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>料盒编号</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>支撑图案</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>支撑线的图案。</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>之字形</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>X/Y 距离 (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>支撑与模型之间的水平间隙。</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>填充量 (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>支撑的密度。</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Z 距离 (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>支撑与模型之间的垂直间隙，便于拆除支撑。</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>悬垂角度 (°)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>比此角度更陡的悬垂将添加支撑。</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>支撑接触面</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>在支撑与模型之间打印致密层。</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>水平扩展 (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>将支撑向四周各扩宽此距离。</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>接触面层数</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>致密接触面的层数。</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>接触面图案</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>接触面各层的图案。</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>平台附着</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>平台附着类型</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>为使模型粘附在平台上，在模型周围或下方打印的结构。</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>裙边</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>帽檐</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底筏</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>额外边距 (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>底筏超出模型边缘的距离。</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>基础层厚度 (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>底筏基础层的厚度。</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>线间距 (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>底筏基础层线条之间的距离。</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>基础层线宽 (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>底筏基础层的线宽。</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>启用温度控制</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>打印底筏时控制热床温度。</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>基础层速度 (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>底筏基础层的打印速度。</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>空气间隙 (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>底筏与模型之间的间隙。</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>中间层厚度 (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>底筏中间层的厚度。</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>首层空气间隙 (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>底筏与模型首层之间的额外间隙，便于拆除底筏。</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>中间层线宽 (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>底筏中间层的线宽。</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>启用倾斜</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>使底筏边缘呈斜坡状。</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>中间层速度 (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>底筏中间层的打印速度。</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>启用轮廓内缩</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>使底筏顶部各层的轮廓向内收缩。</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>表面层数</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>底筏顶部的层数。</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>轮廓内缩量 (0mm~1mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>轮廓向内收缩的距离。</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>表面层厚度 (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>底筏每个表面层的厚度。</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>表面层线宽 (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>底筏表面层的线宽。</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>表面层速度 (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>底筏表面层的打印速度。</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>帽檐线数</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>模型首层周围帽檐的线数。</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>裙边线数</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>在模型周围打印的裙边线数。</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>裙边最小长度 (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>裙边会增加线数，直至总长度不小于此值。</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>裙边间距 (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>裙边与模型之间的距离。</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>此空气间隙大于该材料的推荐值，模型可能无法粘附在底筏上。</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>不使用底筏时，模型可能无法牢固地粘附在平台上。</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>A : Thin Region</source>
        <translation>A：薄壁区域</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B：悬垂面面积  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C：支撑用量    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>排名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>正在计算最佳打印方向..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>正在计算..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>正在计算厚度..</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>最小厚度</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control</source>
        <translation>鼠标操作</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>按键 + 鼠标操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>左键双击</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + 右键</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + 左键</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>支撑编辑</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>分层视图</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>缩放视图</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>缩放视图以适合模型</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>旋转视图</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>平移视图</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>在编辑平面上添加支撑</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>在编辑平面上移除支撑</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>显示网格线</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>删除所选模型</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>合并所选模型</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>拆分已合并的模型</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上方向键</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下方向键</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>上移支撑编辑平面</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>下移支撑编辑平面</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>上移分层滑块</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>下移分层滑块</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>正在准备打印任务...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>无法准备打印任务或无法连接打印机。请检查模型和打印机连接，然后重试。</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>有料盒中的耗材不足以完成此任务。是否仍要打印？</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>正在将打印任务发送到打印机...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>发送打印任务失败。请检查打印机连接，然后重试。</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>打印任务已取消。</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>正在等待打印机接收更多任务数据。按“取消”可停止任务。</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>打印机已收到整个任务，仍在读取中。正在等待打印机读完任务的末尾。如果按“取消”，打印机可能读不到任务的末尾。</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>打印任务在打印机仍在读取时被取消。打印机可能没有读到任务的末尾。</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>打印任务已发送，但打印机在末尾中断了连接，因此可能没有收到整个任务。再次发送任务之前，请先查看打印机。</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>打印任务已发送到打印机。</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>未找到 USB 打印机。请检查打印机是否已连接并已开机。</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>打印任务超出了打印机的可用内存。</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>无法读取打印任务的 G-code 文件。未向打印机发送任何内容。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>此计算机未连接到网络。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>打印机尚未准备好打印。请检查打印机。</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>打印机没有响应。请确认打印机已开启并已连接到网络，然后重试。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>打印机在当前状态下无法接收打印任务。请检查打印机。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>打印机需要先进行平台调平才能打印。请在打印机上调平平台。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>打印机需要先进行喷嘴校准才能打印。请在打印机上校准喷嘴。</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>请输入您的密码。</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>是否开始打印？</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>此打印机启用了安全打印。请输入打印机的密码。</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>密码不正确。请检查后重试。</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>编辑自定义配置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>无法保存配置：</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>新建自定义配置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>已导出的配置</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>选择配置</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>配置名称不能包含 &lt; &gt; | \ / " * ? [ ] : 或换行符，也不能只由点组成。</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>配置名称最多可包含 30 个字符。</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>描述最多可包含 300 个字符。</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>请输入配置名称。</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>已存在同名配置。</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>找不到源配置文件。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>无法创建配置文件。</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>无法打开自定义配置列表。</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>自定义配置列表已损坏，未作更改。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>无法保存自定义配置列表。</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>料盒</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>均匀分配</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>目前所做的分层更改将被替换。是否继续？</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>另一行已使用此层。请选择其他层。</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>配置的层高为 0。请将层高设为大于 0 的值，才能按层更换料盒或暂停。</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>正在生成 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>正在发送..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>正在发送文件...</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>状态监视</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>错误监视</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>模式设置</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>转换为 *.bin 文件</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>已有转换正在进行。</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 已完成转换。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>选择要转换的 G-code 文件</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>G-code 文件 (*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>无法启动。</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>未能在限定时间内完成。</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>未正常退出。</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>以退出代码 %1 结束。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>未选择打印机。</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>选择要发送到 Zefta 的 bin 文件</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>二进制文件 (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>选择要打开的模型文件</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>二进制 (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
</context>
<context>
    <name>printjob</name>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>正在等待打印机接收更多任务数据。按 Ctrl-C 可停止该任务。</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>打印机已收到整个任务，仍在读取中。正在等待打印机读完任务的末尾。如果按 Ctrl-C，打印机可能读不到任务的末尾。</translation>
    </message>
</context>
</TS>
