<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Appproject</name>
    <message>
        <source>Appproject</source>
        <translation>Appproject</translation>
    </message>
    <message>
        <source>处理器控制软件</source>
        <translation>处理器控制软件</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>配置菜单</source>
        <translation>配置菜单</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>通讯设置</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>功能选择</translation>
    </message>
    <message>
        <source>拼接配置</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>输入配置</source>
        <translation>输入配置</translation>
    </message>
    <message>
        <source>预监回显</source>
        <translation>预监回显</translation>
    </message>
    <message>
        <source>初始式样</source>
        <translation>初始式样</translation>
    </message>
    <message>
        <source>CBD配置</source>
        <translation>CBD配置</translation>
    </message>
    <message>
        <source>预览配置</source>
        <translation>预览配置</translation>
    </message>
    <message>
        <source>IPC 设置</source>
        <translation>IPC 设置</translation>
    </message>
    <message>
        <source>同步锁定</source>
        <translation>同步锁定</translation>
    </message>
    <message>
        <source>融合配置</source>
        <translation>融合配置</translation>
    </message>
    <message>
        <source>修改分辨率</source>
        <translation>修改分辨率</translation>
    </message>
    <message>
        <source>添加屏参</source>
        <translation>添加屏参</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>连接菜单</source>
        <translation>连接菜单</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>常用菜单</source>
        <translation>常用菜单</translation>
    </message>
    <message>
        <source>新建屏幕</source>
        <translation>新建屏幕</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>清空屏幕</translation>
    </message>
    <message>
        <source>拼接模式</source>
        <translation>拼接模式</translation>
    </message>
    <message>
        <source>一一对应</source>
        <translation>一一对应</translation>
    </message>
    <message>
        <source>锁定窗口</source>
        <translation>锁定窗口</translation>
    </message>
    <message>
        <source>解锁窗口</source>
        <translation>解锁窗口</translation>
    </message>
    <message>
        <source>拼接墙选择</source>
        <translation>拼接墙选择</translation>
    </message>
    <message>
        <source>场景菜单</source>
        <translation>场景菜单</translation>
    </message>
    <message>
        <source>场景保存</source>
        <translation>场景保存</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>轮巡切换</source>
        <translation>轮巡切换</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <source>底图开关</source>
        <translation>底图开关</translation>
    </message>
    <message>
        <source>打开底图</source>
        <translation>打开底图</translation>
    </message>
    <message>
        <source>关闭底图</source>
        <translation>关闭底图</translation>
    </message>
    <message>
        <source>横幅开关</source>
        <translation>横幅开关</translation>
    </message>
    <message>
        <source>打开横幅</source>
        <translation>打开横幅</translation>
    </message>
    <message>
        <source>关闭横幅</source>
        <translation>关闭横幅</translation>
    </message>
    <message>
        <source>流媒体</source>
        <translation>流媒体</translation>
    </message>
    <message>
        <source>流媒体控制</source>
        <translation>流媒体控制</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>视频控制</source>
        <translation>视频控制</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>预监</translation>
    </message>
    <message>
        <source>回显</source>
        <translation>回显</translation>
    </message>
    <message>
        <source>屏控功能</source>
        <translation>屏控功能</translation>
    </message>
    <message>
        <source>打开屏幕</source>
        <translation>打开屏幕</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>关闭屏幕</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>常用工具</translation>
    </message>
    <message>
        <source>底图烧写</source>
        <translation>底图烧写</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>字符拼接</source>
        <translation>字符拼接</translation>
    </message>
    <message>
        <source>屏幕标注</source>
        <translation>屏幕标注</translation>
    </message>
    <message>
        <source>DDC管理</source>
        <translation>DDC管理</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>边缘屏蔽</translation>
    </message>
    <message>
        <source>读取信息</source>
        <translation>读取信息</translation>
    </message>
    <message>
        <source>屏控设置</source>
        <translation>屏控设置</translation>
    </message>
    <message>
        <source>屏幕开关</source>
        <translation>屏幕开关</translation>
    </message>
    <message>
        <source>透雾功能</source>
        <translation>透雾功能</translation>
    </message>
    <message>
        <source>扩展应用</source>
        <translation>扩展应用</translation>
    </message>
    <message>
        <source>切换特效</source>
        <translation>切换特效</translation>
    </message>
    <message>
        <source>扩展平台</source>
        <translation>扩展平台</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>软件管理</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>文件导入</source>
        <translation>文件导入</translation>
    </message>
    <message>
        <source>文件导出</source>
        <translation>文件导出</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>信源管理</source>
        <translation>信源管理</translation>
    </message>
    <message>
        <source>信源预监</source>
        <translation>信源预监</translation>
    </message>
    <message>
        <source>值机选择</source>
        <translation>值机选择</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>Processor Controler Software V%1.%2.%3</source>
        <translation>处理器控制软件 V%1.%2.%3</translation>
    </message>
    <message>
        <source>wall data</source>
        <translation>墙数据</translation>
    </message>
    <message>
        <source>input data</source>
        <translation>输入数据</translation>
    </message>
    <message>
        <source>mode data</source>
        <translation>场景数据</translation>
    </message>
    <message>
        <source>win data</source>
        <translation>窗口数据</translation>
    </message>
    <message>
        <source>Communication disconnection</source>
        <translation>通讯断开</translation>
    </message>
    <message>
        <source>Temp: </source>
        <translation>温度: </translation>
    </message>
    <message>
        <source>Folder already exists!</source>
        <translation>文件夹已存在!</translation>
    </message>
    <message>
        <source>The folder was created successfully!</source>
        <translation>文件夹创建成功!</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>中文(繁体)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Restart to complete the set! Now restart it?</source>
        <translation>重启后设置生效!现在重启吗?</translation>
    </message>
    <message>
        <source>monitor</source>
        <translation>值机</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Show 1x1</source>
        <translation>显示 1x1</translation>
    </message>
    <message>
        <source>Show 1x2</source>
        <translation>显示 1x2</translation>
    </message>
    <message>
        <source>Show 2x1</source>
        <translation>显示 2x1</translation>
    </message>
    <message>
        <source>Show 2x2</source>
        <translation>显示 2x2</translation>
    </message>
    <message>
        <source>Show 3x3</source>
        <translation>显示 3x3</translation>
    </message>
    <message>
        <source>Show 4x4</source>
        <translation>显示 4x4</translation>
    </message>
    <message>
        <source>ADC/AUTO</source>
        <translation>ADC/自动</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>ADC 校正</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Source OSD</source>
        <translation>信源字幕</translation>
    </message>
    <message>
        <source>Source Size</source>
        <translation>信源裁剪</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>分屏模式</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Input EDID</source>
        <translation>输入 EDID</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>YPBRR</source>
        <translation>YPbPr</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>SDI</source>
        <translation>SDI</translation>
    </message>
    <message>
        <source>SVideo</source>
        <translation>S 端子</translation>
    </message>
    <message>
        <source>IP Streaming</source>
        <translation>网络流媒体</translation>
    </message>
    <message>
        <source>DP/HDMI1.4</source>
        <translation>DP/HDMI1.4</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>光纤</translation>
    </message>
    <message>
        <source>System Source</source>
        <translation>系统信源</translation>
    </message>
    <message>
        <source>Matrix Input</source>
        <translation>矩阵输入</translation>
    </message>
    <message>
        <source>Machine 1</source>
        <translation>设备 1</translation>
    </message>
    <message>
        <source>Camera URL</source>
        <translation>摄像机地址</translation>
    </message>
    <message>
        <source>Camera Group-1</source>
        <translation>摄像机组-1</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Need to config first!!!</source>
        <translation>请先配置！！！</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>导出备份</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The file is exported successfully!!!</source>
        <translation>文件导出成功！！！</translation>
    </message>
    <message>
        <source>The file could not be exported!!!</source>
        <translation>文件导出失败！！！</translation>
    </message>
    <message>
        <source>The user accounts of the backup are not imported: only the super user may replace them.</source>
        <translation>备份中的用户账户未导入：只有超级用户可以替换用户账户。</translation>
    </message>
    <message>
        <source>The backup holds other user accounts. Replace the user accounts with them?</source>
        <translation>备份中的用户账户与本机不同。是否用备份中的账户替换？</translation>
    </message>
    <message>
        <source>Are you sure to import the file???</source>
        <translation>确定要导入文件吗？？？</translation>
    </message>
    <message>
        <source>Import backup</source>
        <translation>导入备份</translation>
    </message>
    <message>
        <source>The file is not a readable backup: nothing was imported!</source>
        <translation>文件不是可读取的备份，未导入任何内容！</translation>
    </message>
    <message>
        <source>Import to machine!!!</source>
        <translation>正在导入到机器！！！</translation>
    </message>
    <message>
        <source>Serial port connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <source>Network has been connected</source>
        <translation>网络已连接</translation>
    </message>
    <message>
        <source>The control device and the splicer are not in the same LAN segment!!!</source>
        <translation>控制设备与拼接器不在同一网段!!!</translation>
    </message>
    <message>
        <source>Connection Failed!!!</source>
        <translation>连接失败!!!</translation>
    </message>
    <message>
        <source>Connect Successfully!!!</source>
        <translation>连接成功!!!</translation>
    </message>
    <message>
        <source>Sync Data Failed!!!</source>
        <translation>同步数据失败!!!</translation>
    </message>
    <message>
        <source>System Mode</source>
        <translation>系统模式</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sorry, the software can save %1 scenes!</source>
        <translation>抱歉，软件最多可保存%1个场景！</translation>
    </message>
    <message>
        <source>The video wall shown changed while the dialog was open; nothing was changed.</source>
        <translation>对话框打开期间当前显示的拼接墙已改变，未做任何更改。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>删除模式</translation>
    </message>
    <message>
        <source>Content!</source>
        <translation>注意：删除场景模式后，该模式将丢失！</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the software?</source>
        <translation>确定要退出软件吗？</translation>
    </message>
    <message>
        <source>System Channel</source>
        <comment>left dock page</comment>
        <translation>信源管理</translation>
    </message>
    <message>
        <source>System Mode</source>
        <comment>left dock page</comment>
        <translation>场景管理</translation>
    </message>
    <message>
        <source>Signal Preview</source>
        <comment>left dock page</comment>
        <translation>信源预监</translation>
    </message>
    <message>
        <source>Matrix Channel</source>
        <comment>left dock page</comment>
        <translation>外部矩阵</translation>
    </message>
    <message>
        <source>Source Color</source>
        <translation>信源颜色</translation>
    </message>
    <message>
        <source>The display-unit protocol file could not be read. It was kept as %1 and a new file with the factory protocols took its place.</source>
        <translation>无法读取屏控协议文件。原文件已保存为 %1，并已用出厂协议创建新文件。</translation>
    </message>
    <message>
        <source>The scene file %1 cannot be read. It is kept as it is, and these scenes are not saved until it is repaired or removed.</source>
        <translation>无法读取场景文件 %1。文件保持原样，在修复或移除之前不会保存这些场景。</translation>
    </message>
    <message>
        <source>The file %1 could not be read; it is kept as %2.</source>
        <translation>无法读取文件 %1；已将其保留为 %2。</translation>
    </message>
    <message>
        <source>Settings in the file %1 are out of range; the file as it was is kept as %2. In their place:</source>
        <translation>文件 %1 中有超出范围的设置；原文件已保留为 %2。改用以下值：</translation>
    </message>
    <message>
        <source>%1: %2 is replaced by %3.</source>
        <translation>%1：%2 改为 %3。</translation>
    </message>
    <message>
        <source>Not imported to the machine, as they hold no data read from a processor: %1</source>
        <translation>以下拼接墙未导入设备，因为它们没有从设备读取的数据：%1</translation>
    </message>
    <message>
        <source>The local port %1 is in use by another program: the network link cannot be opened.</source>
        <translation>本地端口 %1 已被其他程序占用：无法打开网络连接。</translation>
    </message>
    <message>
        <source>The processor does not answer</source>
        <translation>处理器无应答</translation>
    </message>
    <message>
        <source>Replies of the processor were lost: the picture of the device may be incomplete. Synchronise the data again.</source>
        <translation>处理器的应答已丢失：设备的状态可能不完整。请重新同步数据。</translation>
    </message>
    <message>
        <source>Replies lost: the picture of the device may be incomplete</source>
        <translation>应答丢失：设备的状态可能不完整</translation>
    </message>
    <message>
        <source>The processor sends the display-unit commands to serial port %1 of this computer, which it cannot open. The port %2 is kept; choose the port in &quot;Screen Setting&quot;.</source>
        <translation>处理器要求经本机串口 %1 发送屏控命令，但本机无法打开该串口。保留串口 %2；请在“屏控设置”中选择串口。</translation>
    </message>
    <message>
        <source>%1 more ports it named cannot be opened on this computer either: %2.</source>
        <translation>它另外指定的 %1 个串口本机也无法打开：%2。</translation>
    </message>
    <message>
        <source>This video wall has no open IP streaming input.</source>
        <translation>当前拼接墙没有已打开的网络流输入通道。</translation>
    </message>
    <message>
        <source>Replies of the processor went missing while the wall was read, so the read is not taken. The wall is read again.</source>
        <translation>读取拼接墙期间处理器的回复丢失，本次读取未被采用。正在重新读取该拼接墙。</translation>
    </message>
    <message>
        <source>Replies of the processor went missing while the wall was read, so the read is not taken. Read the wall again with LAN or its wall button.</source>
        <translation>读取拼接墙期间处理器的回复丢失，本次读取未被采用。请用 LAN 按钮或该拼接墙的按钮重新读取。</translation>
    </message>
    <message>
        <source>These walls were not read from the processor; the backup holds them as this client has them, and an import does not send them: %1</source>
        <translation>以下拼接墙未从处理器读取；备份中保存的是本客户端的记录，导入时不会发送它们：%1</translation>
    </message>
    <message>
        <source>Reading %1 from the processor: %2 of %3 answers so far. You may close this box and go on working; the read goes on.</source>
        <translation>正在从处理器读取%1：已收到 %2 个应答（共 %3 个）。可关闭此窗口继续工作，读取不会中断。</translation>
    </message>
    <message>
        <source>Reading %1 from the processor: the read starts once the processor has given the answers it still owes. You may close this box and go on working; the read goes on.</source>
        <translation>正在从处理器读取%1：处理器给出先前尚欠的应答后开始读取。可关闭此窗口继续工作，读取不会中断。</translation>
    </message>
    <message>
        <source>The processor reported the link down: %1 was not read.</source>
        <translation>处理器报告链路已断开：未读取 %1。</translation>
    </message>
    <message>
        <source>The resolution &quot;%1&quot; names no size: nothing was sent.</source>
        <translation>分辨率“%1”未给出尺寸：未发送任何内容。</translation>
    </message>
    <message>
        <source>The resolution %1 cannot be laid out on %2: it has screens but no columns to lay them out in. Nothing was sent.</source>
        <translation>分辨率 %1 无法在 %2 上排布：该墙有屏幕但没有列可排布。未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>BackColorRGB</name>
    <message>
        <source>Form</source>
        <translation>底色设置</translation>
    </message>
    <message>
        <source>底色设置</source>
        <translation>底色设置</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>BoardInfoDialog</name>
    <message>
        <source>Input %1</source>
        <translation type="vanished">输入 %1</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation type="vanished">输出 %1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>板卡信息</translation>
    </message>
    <message>
        <source>板卡信息</source>
        <translation>板卡信息</translation>
    </message>
    <message>
        <source>获取板卡信息</source>
        <translation>获取板卡信息</translation>
    </message>
    <message>
        <source>获取DDC</source>
        <translation>获取DDC</translation>
    </message>
    <message>
        <source>接口示意图</source>
        <translation>接口示意图</translation>
    </message>
    <message>
        <source>输出板卡信息</source>
        <translation>输出板卡信息</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>output:DDC read successfully</source>
        <translation>输出：DDC读取成功</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The processor&apos;s channel totals (%1) were refused: each must be 0 to %2. The channel buttons were not rebuilt.</source>
        <translation>处理器报告的通道总数（%1）被拒绝：每项必须在0到%2之间。通道按钮未重建。</translation>
    </message>
    <message>
        <source>Output%1</source>
        <translation>输出%1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>BoundInput</name>
    <message>
        <source>No wall was chosen: nothing was written.</source>
        <translation>未选择拼接墙：未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 was not one of the processor&apos;s walls: nothing was written.</source>
        <translation>%1 当时不是处理器的拼接墙：未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 had no input %2: nothing was written.</source>
        <translation>%1 当时没有输入 %2：未写入任何内容。</translation>
    </message>
    <message>
        <source>This was opened for %1, but the processor was on %2: nothing was sent or written. Open it again on %1.</source>
        <translation>此窗口是为 %1 打开的，但处理器当时在 %2 上：未发送也未写入任何内容。请在 %1 上重新打开。</translation>
    </message>
    <message>
        <source>The IP streaming assignments of %1 are not loaded: nothing was sent or written. Open it again on %1.</source>
        <translation>未加载 %1 的 IP 流分配：未发送也未写入任何内容。请在 %1 上重新打开。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>CBDModules</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message numerus="yes">
        <source>This CBD window holds at most %n sub-window(s); close one before drawing another.</source>
        <translation>
            <numerusform>此CBD窗口最多容纳 %n 个子窗口，请先关闭一个再绘制。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFGAddResolution</name>
    <message>
        <source>Form</source>
        <translation>自定义分辨率</translation>
    </message>
    <message>
        <source>分辨率设置</source>
        <translation>分辨率设置</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>活动像素:</source>
        <translation>活动像素:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>起始:</translation>
    </message>
    <message>
        <source>同步宽度:</source>
        <translation>同步宽度:</translation>
    </message>
    <message>
        <source>总像素:</source>
        <translation>总像素:</translation>
    </message>
    <message>
        <source>极性:</source>
        <translation>极性:</translation>
    </message>
    <message>
        <source>行频:</source>
        <translation>行频:</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>场频:</source>
        <translation>场频:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>When the vertical active pixel is greater than 1361, the maximum field frequency is 50!</source>
        <translation>垂直活动像素大于1361时，场频最大为50！</translation>
    </message>
    <message>
        <source>Exceeded maximum pixel clock supported!</source>
        <translation>超出了支持的最大像素时钟！</translation>
    </message>
    <message>
        <source>The field frequency must be above 0!</source>
        <translation>场频必须大于0！</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>CFGAdvancedSettings</name>
    <message>
        <source>Screen Control Setting</source>
        <translation>屏控设置</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>COM Setting</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>Sceen Protocol:</source>
        <translation>屏幕协议:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Background Fill</source>
        <translation>背景填充</translation>
    </message>
    <message>
        <source>Buzzer On</source>
        <translation>蜂鸣器开</translation>
    </message>
    <message>
        <source>Buzzer Off</source>
        <translation>蜂鸣器关</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>发送文本</translation>
    </message>
    <message>
        <source>Send HEX Code</source>
        <translation>发送十六进制</translation>
    </message>
    <message>
        <source>Command Interval(ms):</source>
        <translation>命令间隔(毫秒):</translation>
    </message>
    <message>
        <source>Custom Command</source>
        <translation>自定义命令</translation>
    </message>
    <message>
        <source>Screen Power On Command:</source>
        <translation>开屏命令:</translation>
    </message>
    <message>
        <source>Screen Power Off Command:</source>
        <translation>关屏命令:</translation>
    </message>
    <message>
        <source>扩展1</source>
        <translation>扩展1</translation>
    </message>
    <message>
        <source>扩展2</source>
        <translation>扩展2</translation>
    </message>
    <message>
        <source>扩展3</source>
        <translation>扩展3</translation>
    </message>
    <message>
        <source>扩展4</source>
        <translation>扩展4</translation>
    </message>
    <message>
        <source>Protocol Add</source>
        <translation>添加扩展</translation>
    </message>
    <message>
        <source>Protocol Name:</source>
        <translation>协议名称:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A hexadecimal command may hold only the digits 0-9, a-f and blanks:
%1</source>
        <translation>十六进制命令只能包含数字 0-9、a-f 和空格:
%1</translation>
    </message>
    <message>
        <source>A text command may not hold &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot; or control characters:
%1</source>
        <translation>文本命令不能包含 &quot;&lt;&quot;、&quot;&gt;&quot;、&quot;,&quot; 或控制字符:
%1</translation>
    </message>
</context>
<context>
    <name>CFGBackPicture</name>
    <message>
        <source>Background Picture Upload</source>
        <translation>背景图片上传</translation>
    </message>
    <message>
        <source>VideoWall No. :</source>
        <translation>拼接墙号:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Machinie:</source>
        <translation>机器:</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>加载图片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Write Back Picture success!</source>
        <translation>背景图片写入成功！</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>加载图片</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>无法读取图片：%1</translation>
    </message>
    <message>
        <source>The picture is shown on a second display, and this computer has only one.</source>
        <translation>图片需要显示在第二个显示器上，本机只有一个显示器。</translation>
    </message>
    <message>
        <source>Only Support Splice 1&amp;2!!!</source>
        <translation>仅支持拼接墙1和2！！！</translation>
    </message>
    <message>
        <source>Please connect by Network</source>
        <translation>请使用网络连接</translation>
    </message>
    <message>
        <source>The picture is empty: nothing to upload.</source>
        <translation>图片为空，没有可上传的内容。</translation>
    </message>
    <message>
        <source>Please restart the device!</source>
        <translation>请重启设备！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Write error!Please write again!</source>
        <translation>写入错误！请重新写入！</translation>
    </message>
    <message>
        <source>The device did not answer the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>设备未应答上传：第 %1 至 %2 包（共 %3 包）未写入。</translation>
    </message>
    <message>
        <source>Communication disconnection: packets %1 to %2 of %3 were not written.</source>
        <translation>通讯断开：第 %1 至 %2 包（共 %3 包）未写入。</translation>
    </message>
    <message>
        <source>An upload is under way: wait until it ends.</source>
        <translation>正在上传，请等待上传结束。</translation>
    </message>
    <message>
        <source>The picture has not been uploaded whole: upload it before loading it.</source>
        <translation>图片尚未完整上传：请先上传再加载。</translation>
    </message>
    <message>
        <source>The window was closed during the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>上传期间窗口已关闭：第 %1 至 %2 包（共 %3 包）未写入。</translation>
    </message>
    <message>
        <source>The processor is erasing...</source>
        <translation>处理器正在擦除……</translation>
    </message>
    <message>
        <source>Awaiting the last erase&apos;s answer...</source>
        <translation>等待上次擦除的应答……</translation>
    </message>
    <message>
        <source>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</source>
        <translation>设备在上传期间应答了第二次擦除：图片可能不完整。请重新写入！</translation>
    </message>
</context>
<context>
    <name>CFGBannerConfig</name>
    <message>
        <source>Text Overlap</source>
        <translation>字幕叠加</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Text Parameter</source>
        <translation>字幕参数</translation>
    </message>
    <message>
        <source>Horizontal Start</source>
        <translation>水平起点</translation>
    </message>
    <message>
        <source>Verical Start</source>
        <translation>垂直起点</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Text Setting</source>
        <translation>字幕设置</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation>位置X:</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation>位置Y:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>文字颜色:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色:</translation>
    </message>
    <message>
        <source>Transperent Background</source>
        <translation>透明背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Center Horizontal</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>VideoWall No.:</source>
        <translation>拼接墙号:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Text On</source>
        <translation>字幕开</translation>
    </message>
    <message>
        <source>Text Off</source>
        <translation>字幕关</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Write Banner success!</source>
        <translation>字幕写入成功！</translation>
    </message>
    <message>
        <source>Please restart the device!</source>
        <translation>请重启设备！</translation>
    </message>
    <message>
        <source>The picture is shown on a second display, and this computer has only one.</source>
        <translation>图片需要显示在第二个显示器上，本机只有一个显示器。</translation>
    </message>
    <message>
        <source>Display area width or height cannot be 0</source>
        <translation>显示区域的宽或高不能为0</translation>
    </message>
    <message>
        <source>Only Support Splice 1&amp;2!!!</source>
        <translation>仅支持拼接墙1和2！！！</translation>
    </message>
    <message>
        <source>Please connect by Network</source>
        <translation>请使用网络连接</translation>
    </message>
    <message>
        <source>The picture is empty: nothing to upload.</source>
        <translation>图片为空，没有可上传的内容。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Write error!Please write again!</source>
        <translation>写入错误！请重新写入！</translation>
    </message>
    <message>
        <source>The device did not answer the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>设备未应答上传：第 %1 至 %2 包（共 %3 包）未写入。</translation>
    </message>
    <message>
        <source>Communication disconnection: packets %1 to %2 of %3 were not written.</source>
        <translation>通讯断开：第 %1 至 %2 包（共 %3 包）未写入。</translation>
    </message>
    <message>
        <source>An upload is under way: wait until it ends.</source>
        <translation>正在上传，请等待上传结束。</translation>
    </message>
    <message>
        <source>The last upload did not finish: upload the banner again before applying it.</source>
        <translation>上次上传未完成：请重新上传字幕后再应用。</translation>
    </message>
    <message>
        <source>The window was closed during the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>上传期间窗口已关闭：第 %1 至 %2 包（共 %3 包）未写入。</translation>
    </message>
    <message>
        <source>The processor is erasing...</source>
        <translation>处理器正在擦除……</translation>
    </message>
    <message>
        <source>Awaiting the last erase&apos;s answer...</source>
        <translation>等待上次擦除的应答……</translation>
    </message>
    <message>
        <source>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</source>
        <translation>设备在上传期间应答了第二次擦除：图片可能不完整。请重新写入！</translation>
    </message>
</context>
<context>
    <name>CFGCirculatingModel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>场景循环</source>
        <translation>场景循环</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>拼接墙序号：</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>当前模式：</translation>
    </message>
    <message>
        <source>添加&gt;&gt;</source>
        <translation>添加&gt;&gt;</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>时间间隔(s)：</source>
        <translation>时间间隔(s)：</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CFGColorAdjust</name>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="vanished">屏幕</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>拼接墙序号：</translation>
    </message>
    <message>
        <source>屏幕序号：</source>
        <translation>屏幕序号：</translation>
    </message>
    <message>
        <source>亮暗平衡</source>
        <translation>亮暗平衡</translation>
    </message>
    <message>
        <source>亮平衡-红：</source>
        <translation>亮平衡-红：</translation>
    </message>
    <message>
        <source>暗平衡-红：</source>
        <translation>暗平衡-红：</translation>
    </message>
    <message>
        <source>亮平衡-绿：</source>
        <translation>亮平衡-绿：</translation>
    </message>
    <message>
        <source>暗平衡-绿：</source>
        <translation>暗平衡-绿：</translation>
    </message>
    <message>
        <source>亮平衡-蓝：</source>
        <translation>亮平衡-蓝：</translation>
    </message>
    <message>
        <source>暗平衡-蓝：</source>
        <translation>暗平衡-蓝：</translation>
    </message>
    <message>
        <source>亮暗平衡恢复</source>
        <translation>亮暗平衡恢复</translation>
    </message>
    <message>
        <source>亮度对比度</source>
        <translation>亮度对比度</translation>
    </message>
    <message>
        <source>亮度：</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>对比度：</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>饱和度：</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>亮度对比度恢复</source>
        <translation>亮度对比度恢复</translation>
    </message>
    <message>
        <source>Screen </source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Screen Wall </source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the balance of light and dark? Recovery of bright and dark balance, the original settings will be lost!!!</source>
        <translation>确定要恢复亮暗平衡吗？恢复后原有设置将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the brightness and contrast? Luminance contrast on the recovered, the original data will be lost!!!</source>
        <translation>确定要恢复亮度对比度吗？恢复后原有数据将丢失！！！</translation>
    </message>
    <message>
        <source>No screen is chosen: nothing was sent.</source>
        <translation>未选择屏幕：未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>CFGColorAdjust_Seq</name>
    <message>
        <source>颜色调整</source>
        <translation>颜色调整</translation>
    </message>
</context>
<context>
    <name>CFGCommonFunction</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Common Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Brightness+</source>
        <translation>亮度+</translation>
    </message>
    <message>
        <source>Brightness-</source>
        <translation>亮度-</translation>
    </message>
    <message>
        <source>Contrast+</source>
        <translation>对比度+</translation>
    </message>
    <message>
        <source>Contrast-</source>
        <translation>对比度-</translation>
    </message>
    <message>
        <source>Position automatic adjustment</source>
        <translation>位置自动调整</translation>
    </message>
    <message>
        <source>White balance adjustment</source>
        <translation>白平衡调整</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>RGain+</source>
        <translation>红增益+</translation>
    </message>
    <message>
        <source>GGain+</source>
        <translation>绿增益+</translation>
    </message>
    <message>
        <source>BGain+</source>
        <translation>蓝增益+</translation>
    </message>
    <message>
        <source>RGain-</source>
        <translation>红增益-</translation>
    </message>
    <message>
        <source>GGain-</source>
        <translation>绿增益-</translation>
    </message>
    <message>
        <source>BGain-</source>
        <translation>蓝增益-</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>ROffset+</source>
        <translation>红偏移+</translation>
    </message>
    <message>
        <source>GOffset+</source>
        <translation>绿偏移+</translation>
    </message>
    <message>
        <source>BOffset+</source>
        <translation>蓝偏移+</translation>
    </message>
    <message>
        <source>ROffset-</source>
        <translation>红偏移-</translation>
    </message>
    <message>
        <source>GOffset-</source>
        <translation>绿偏移-</translation>
    </message>
    <message>
        <source>BOffset-</source>
        <translation>蓝偏移-</translation>
    </message>
    <message>
        <source>Automatic white balance adjustment</source>
        <translation>自动白平衡调整</translation>
    </message>
    <message>
        <source>Motion compensation</source>
        <translation>运动补偿</translation>
    </message>
    <message>
        <source>Motion compensation mode</source>
        <translation>运动补偿模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Demo right</source>
        <translation>演示右</translation>
    </message>
    <message>
        <source>Demo Middle</source>
        <translation>演示中</translation>
    </message>
    <message>
        <source>Dome Left</source>
        <translation>演示左</translation>
    </message>
    <message>
        <source>Motion compensation intensity</source>
        <translation>运动补偿强度</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Throughfog</source>
        <translation>透雾功能</translation>
    </message>
    <message>
        <source>Demo mode switch</source>
        <translation>演示模式开关</translation>
    </message>
    <message>
        <source>Automatic intensity switch</source>
        <translation>自动强度开关</translation>
    </message>
    <message>
        <source>Strength through fog：</source>
        <translation>透雾强度：</translation>
    </message>
</context>
<context>
    <name>CFGConfigOSD</name>
    <message>
        <source>Open</source>
        <translation type="vanished">打开</translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="vanished">发送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">关闭</translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="vanished">文本</translation>
    </message>
    <message>
        <source>X</source>
        <translation type="vanished">X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="vanished">Y</translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="vanished">背景</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="vanished">透明度</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="vanished">字体大小</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>字符叠加</translation>
    </message>
    <message>
        <source>字符叠加</source>
        <translation>字符叠加</translation>
    </message>
    <message>
        <source>叠加字符：</source>
        <translation>叠加字符：</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>字体样式</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>背景色：</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>字体大小：</translation>
    </message>
    <message>
        <source>字体颜色：</source>
        <translation>字体颜色：</translation>
    </message>
    <message>
        <source>字体调色板</source>
        <translation>字体调色板</translation>
    </message>
    <message>
        <source>字符位置</source>
        <translation>字符位置</translation>
    </message>
    <message>
        <source>水平起始：</source>
        <translation>水平起始：</translation>
    </message>
    <message>
        <source>垂直起始：</source>
        <translation>垂直起始：</translation>
    </message>
    <message>
        <source>步长：</source>
        <translation>步长：</translation>
    </message>
    <message>
        <source>X-起始：</source>
        <translation>X-起始：</translation>
    </message>
    <message>
        <source>1920</source>
        <translation type="obsolete">1920</translation>
    </message>
    <message>
        <source>Y-起始：</source>
        <translation>Y-起始：</translation>
    </message>
    <message>
        <source>1080</source>
        <translation type="obsolete">1080</translation>
    </message>
    <message>
        <source>  红色：</source>
        <translation>  红色：</translation>
    </message>
    <message>
        <source>255</source>
        <translation type="obsolete">255</translation>
    </message>
    <message>
        <source>  绿色：</source>
        <translation>  绿色：</translation>
    </message>
    <message>
        <source>  蓝色：</source>
        <translation>  蓝色：</translation>
    </message>
    <message>
        <source>打开标注</source>
        <translation>打开标注</translation>
    </message>
    <message>
        <source>关闭标注</source>
        <translation>关闭标注</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Close Trans</source>
        <translation>不透明</translation>
    </message>
    <message>
        <source>Low Trans</source>
        <translation>低透明</translation>
    </message>
    <message>
        <source>Middle Trans</source>
        <translation>中透明</translation>
    </message>
    <message>
        <source>High Trans</source>
        <translation>高透明</translation>
    </message>
    <message>
        <source>All Trans</source>
        <translation>全透明</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>CFGConnection</name>
    <message>
        <source>Form</source>
        <translation>连接控制器</translation>
    </message>
    <message>
        <source>连接控制器</source>
        <translation>连接控制器</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>COM口：</source>
        <translation>COM口：</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>波特率：</translation>
    </message>
    <message>
        <source>间隔(ms)：</source>
        <translation>间隔(ms)：</translation>
    </message>
    <message>
        <source>延时(ms)：</source>
        <translation>延时(ms)：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>端口号：</translation>
    </message>
    <message>
        <source>网卡选择：</source>
        <translation>网卡选择：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>子网掩码：</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>确定修改</source>
        <translation>确定修改</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>局域网内控制器</source>
        <translation>局域网内控制器</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Parameters changed successfully, reconnect the machine!!!</source>
        <translation>参数修改成功，请重新连接设备！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the serial parameters? After modification, the original parameters will be lost!!!</source>
        <translation>确定要修改串口参数吗？修改后原参数将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the network parameters? After modification, the original parameters will be lost!!!</source>
        <translation>确定要修改网络参数吗？修改后原参数将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to change the network card?</source>
        <translation>确定要更换网卡吗？</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>修改成功！</translation>
    </message>
    <message>
        <source>Please check baudrate!</source>
        <translation>请检查波特率！</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>请输入有效的IP地址！</translation>
    </message>
    <message>
        <source>Connection failed, please check device status and network communication!</source>
        <translation>连接失败，请检查设备状态和网络通信！</translation>
    </message>
    <message>
        <source>No processor is connected: only the link address was changed.</source>
        <translation>未连接处理器：只修改了链接地址。</translation>
    </message>
</context>
<context>
    <name>CFGCreationMode</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>新建模式</source>
        <translation>新建模式</translation>
    </message>
    <message>
        <source>Screen Wall</source>
        <translation>屏幕墙</translation>
    </message>
    <message>
        <source>单屏</source>
        <translation>单屏</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>屏幕配置</source>
        <translation>屏幕配置</translation>
    </message>
    <message>
        <source>单屏显示</source>
        <translation>单屏显示</translation>
    </message>
    <message>
        <source>左右分割</source>
        <translation>左右分割</translation>
    </message>
    <message>
        <source>上下分割</source>
        <translation>上下分割</translation>
    </message>
    <message>
        <source>四分割</source>
        <translation>四分割</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Screen </source>
        <translation>屏幕 </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>单屏</translation>
    </message>
    <message>
        <source>LEFT AND RIGHT</source>
        <translation>左右分割</translation>
    </message>
    <message>
        <source>UP AND DOWN</source>
        <translation>上下分割</translation>
    </message>
    <message>
        <source>FOUR SPLIT</source>
        <translation>四分割</translation>
    </message>
    <message>
        <source>DISPLAY SATATE:</source>
        <translation>显示状态：</translation>
    </message>
    <message>
        <source>STANDARD-&gt;</source>
        <translation>标准-&gt;</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>CFGDeviceMap</name>
    <message>
        <source>Dialog</source>
        <translation>接口示意图</translation>
    </message>
    <message>
        <source>接口示意图</source>
        <translation>接口示意图</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Output%1</source>
        <translation>输出%1</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CFGFusionConfig</name>
    <message>
        <source>Form</source>
        <translation>融合带设置</translation>
    </message>
    <message>
        <source>融合带设置</source>
        <translation>融合带设置</translation>
    </message>
    <message>
        <source>融合带宽度设置</source>
        <translation>融合带宽度设置</translation>
    </message>
    <message>
        <source>序号：</source>
        <translation>序号：</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>水平方向：</source>
        <translation>水平方向：</translation>
    </message>
    <message>
        <source>垂直方向：</source>
        <translation>垂直方向：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The wall of these seams was not among the processor&apos;s walls: nothing was sent.</source>
        <translation>这些拼缝所属的墙当时不在处理器的墙中：未发送任何内容。</translation>
    </message>
    <message>
        <source>The wall of these seams was laid out again with other screens since this opened: nothing was sent.</source>
        <translation>这些拼缝所属的墙在此窗口打开后已按其他屏幕重新布局：未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>CFGFusionSeq</name>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>融合带设置</translation>
    </message>
    <message>
        <source>融合带设置</source>
        <translation>融合带设置</translation>
    </message>
    <message>
        <source>融合设置</source>
        <translation>融合设置</translation>
    </message>
    <message>
        <source>分辨率： </source>
        <translation>分辨率： </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>起始通道(ID)： </source>
        <translation>起始通道(ID)： </translation>
    </message>
    <message>
        <source>多通道</source>
        <translation>多通道</translation>
    </message>
    <message>
        <source>水平合成</source>
        <translation>水平合成</translation>
    </message>
    <message>
        <source>垂直合成</source>
        <translation>垂直合成</translation>
    </message>
    <message>
        <source>被动立体</source>
        <translation>被动立体</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>横幅</translation>
    </message>
    <message>
        <source>底图</source>
        <translation>底图</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>融合带宽：</source>
        <translation>融合带宽：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>融合带高：</source>
        <translation>融合带高：</translation>
    </message>
    <message>
        <source>宽度重置</source>
        <translation>宽度重置</translation>
    </message>
    <message>
        <source>高度重置</source>
        <translation>高度重置</translation>
    </message>
    <message>
        <source>修改输出</source>
        <translation>修改输出</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Data will be reset, Sure to continue?</source>
        <translation>数据将被重置，确定继续吗？</translation>
    </message>
    <message>
        <source>Data will be over write, Sure to continue?</source>
        <translation>数据将被覆盖，确定继续吗？</translation>
    </message>
</context>
<context>
    <name>CFGInputChannel</name>
    <message>
        <source>Create</source>
        <translation type="vanished">创建</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="vanished">确认</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>输入信号配置</translation>
    </message>
    <message>
        <source>输入信号配置</source>
        <translation>输入信号配置</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>基本参数设置</source>
        <translation>基本参数设置</translation>
    </message>
    <message>
        <source>设备信源：</source>
        <translation>设备信源：</translation>
    </message>
    <message>
        <source>信源组号：</source>
        <translation>信源组号：</translation>
    </message>
    <message>
        <source>创 建</source>
        <translation>创 建</translation>
    </message>
    <message>
        <source>通道号：</source>
        <translation>通道号：</translation>
    </message>
    <message>
        <source>板卡ID：</source>
        <translation>板卡ID：</translation>
    </message>
    <message>
        <source>机器ID：</source>
        <translation>机器ID：</translation>
    </message>
    <message>
        <source>板卡类型：</source>
        <translation>板卡类型：</translation>
    </message>
    <message>
        <source>信源类型：</source>
        <translation>信源类型：</translation>
    </message>
    <message>
        <source>通道状态：</source>
        <translation>通道状态：</translation>
    </message>
    <message>
        <source>打开通道</source>
        <translation>打开通道</translation>
    </message>
    <message>
        <source>通道分组</source>
        <translation>通道分组</translation>
    </message>
    <message>
        <source>起始通道：</source>
        <translation>起始通道：</translation>
    </message>
    <message>
        <source>终止通道：</source>
        <translation>终止通道：</translation>
    </message>
    <message>
        <source>通道名：</source>
        <translation>通道名：</translation>
    </message>
    <message>
        <source>环接状态：</source>
        <translation>环接状态：</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>环接通道：</source>
        <translation>环接通道：</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to change the input card information of the machine? Changes to the original configuration will be lost!!!</source>
        <translation>确定要修改机器的输入板卡信息吗？修改后原有配置将丢失！！！</translation>
    </message>
    <message>
        <source>You to confirm the input board configuration to change machine? To confirm the changes, the original configuration will be lost!!!</source>
        <translation>确定要把输入板卡配置修改到机器吗？确认修改后原有配置将丢失！！！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel configuration? Cancel the configuration software, the current configuration will be lost!!!</source>
        <translation>确定要取消配置吗？取消后当前配置将丢失！！！</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>BoardID</source>
        <translation>板卡ID</translation>
    </message>
    <message>
        <source>MachineID</source>
        <translation>机器ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>板卡类型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信源</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>winSize</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>conSize</source>
        <translation>内容大小</translation>
    </message>
    <message>
        <source>inputPixel</source>
        <translation>输入分辨率</translation>
    </message>
    <message>
        <source>outputPixel</source>
        <translation>输出分辨率</translation>
    </message>
    <message>
        <source>inputVfreq;</source>
        <translation>输入场频</translation>
    </message>
    <message>
        <source>outputVfreq</source>
        <translation>输出场频</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CFGLEDSyncLock</name>
    <message>
        <source>Form</source>
        <translation>同步锁定</translation>
    </message>
    <message>
        <source>同步锁定</source>
        <translation>同步锁定</translation>
    </message>
    <message>
        <source>锁定设置</source>
        <translation>锁定设置</translation>
    </message>
    <message>
        <source>锁定行</source>
        <translation>锁定行</translation>
    </message>
    <message>
        <source>单次式触发</source>
        <translation>单次式触发</translation>
    </message>
    <message>
        <source>窗口模式</source>
        <translation>窗口模式</translation>
    </message>
    <message>
        <source>外部同步</source>
        <translation>外部同步</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>不锁定</source>
        <translation>不锁定</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>同步微调</source>
        <translation>同步微调</translation>
    </message>
    <message>
        <source>模式1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>模式2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>行微调：</source>
        <translation>行微调：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>场微调：</source>
        <translation>场微调：</translation>
    </message>
    <message>
        <source>刷新率：</source>
        <translation>刷新率：</translation>
    </message>
</context>
<context>
    <name>CFGMatrixConfig</name>
    <message>
        <source>Matrix settings</source>
        <translation>矩阵设置</translation>
    </message>
    <message>
        <source>COM Setting</source>
        <translation>串口设置</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>Customer Matrix</source>
        <translation>客户矩阵</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>VGA Agreement</source>
        <translation>VGA协议</translation>
    </message>
    <message>
        <source>Delay：</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>机器号:</translation>
    </message>
    <message>
        <source>HDMI matrix</source>
        <translation>HDMI矩阵</translation>
    </message>
    <message>
        <source>Video Agreement</source>
        <translation>视频协议</translation>
    </message>
    <message>
        <source>Scene deposit transfer bindings</source>
        <translation>场景存调绑定</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DET matrix</source>
        <translation>DET矩阵</translation>
    </message>
    <message>
        <source>ISISO </source>
        <translation>ISISO </translation>
    </message>
    <message>
        <source>VASN matrix</source>
        <translation>VASN矩阵</translation>
    </message>
    <message>
        <source>TMX Agreement</source>
        <translation>TMX协议</translation>
    </message>
    <message>
        <source>CREATOR_VGA Agreement</source>
        <translation>CREATOR_VGA协议</translation>
    </message>
    <message>
        <source>CROSSPOINT Agreement</source>
        <translation>CROSSPOINT协议</translation>
    </message>
    <message>
        <source>BR Agreement</source>
        <translation>BR协议</translation>
    </message>
    <message>
        <source>HHC Agreement</source>
        <translation>HHC协议</translation>
    </message>
    <message>
        <source>JC Agreement</source>
        <translation>JC协议</translation>
    </message>
    <message>
        <source>ITAV Agreement</source>
        <translation>ITAV协议</translation>
    </message>
    <message>
        <source>HKV Agreement</source>
        <translation>HKV协议</translation>
    </message>
    <message>
        <source>Velmorin Agreement</source>
        <translation>Velmorin协议</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Vinet matrix</source>
        <translation>Vinet矩阵</translation>
    </message>
    <message>
        <source>TMX matrix</source>
        <translation>TMX矩阵</translation>
    </message>
    <message>
        <source>CREATOR_AV matrix</source>
        <translation>CREATOR_AV矩阵</translation>
    </message>
    <message>
        <source>CROSSPOINT matrix</source>
        <translation>CROSSPOINT矩阵</translation>
    </message>
    <message>
        <source>BR matrix</source>
        <translation>BR矩阵</translation>
    </message>
    <message>
        <source>TC8800 matrix</source>
        <translation>TC8800矩阵</translation>
    </message>
    <message>
        <source>HHC matrix</source>
        <translation>HHC矩阵</translation>
    </message>
    <message>
        <source>JC matrix</source>
        <translation>JC矩阵</translation>
    </message>
    <message>
        <source>ITAV matrix</source>
        <translation>ITAV矩阵</translation>
    </message>
    <message>
        <source>HKV matrix</source>
        <translation>HKV矩阵</translation>
    </message>
    <message>
        <source>Eric matrix</source>
        <translation>Eric矩阵</translation>
    </message>
</context>
<context>
    <name>CFGModifyMode</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>场景管理</translation>
    </message>
    <message>
        <source>background-color:transparent;</source>
        <translation>background-color:transparent;</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>拼接墙序号：</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>删除模式</translation>
    </message>
    <message>
        <source>Note: After deleting the scene mode, the mode will be lost!</source>
        <translation>注意：删除场景模式后，该模式将丢失！</translation>
    </message>
    <message>
        <source>Note: After emptying scene modes, all modes will be lost!</source>
        <translation>注意：清空场景模式后，所有模式将丢失！</translation>
    </message>
</context>
<context>
    <name>CFGMonitorContext</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>The check-in signal content to crawl</source>
        <translation>抓取的签入信号内容</translation>
    </message>
    <message>
        <source>X Start:</source>
        <translation>X 起点:</translation>
    </message>
    <message>
        <source>Y Start:</source>
        <translation>Y 起点:</translation>
    </message>
    <message>
        <source>X End：</source>
        <translation>X 终点：</translation>
    </message>
    <message>
        <source>Y End：</source>
        <translation>Y 终点：</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>CFGOnvifConfig</name>
    <message>
        <source>IP Streaming Setting</source>
        <translation>网络流设置</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>1*1</source>
        <translation>1*1</translation>
    </message>
    <message>
        <source>1*2</source>
        <translation>1*2</translation>
    </message>
    <message>
        <source>2*1</source>
        <translation>2*1</translation>
    </message>
    <message>
        <source>2*2</source>
        <translation>2*2</translation>
    </message>
    <message>
        <source>3*3</source>
        <translation>3*3</translation>
    </message>
    <message>
        <source>4*4</source>
        <translation>4*4</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Search IP</source>
        <translation>搜索IP</translation>
    </message>
    <message>
        <source>Clear IP</source>
        <translation>清空IP</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>批量添加</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>起始IP</translation>
    </message>
    <message>
        <source>End IP</source>
        <translation>结束IP</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>SubStream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>IP Streaming URL</source>
        <translation>网络流地址</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Video acquisition failed.Please confirm that your username and password are correct!</source>
        <translation>视频获取失败，请确认用户名和密码是否正确！</translation>
    </message>
    <message>
        <source>Video acquisition failed. The camera is not reachable: please check its address and the network.</source>
        <translation>视频获取失败，摄像机无法连接：请检查其地址和网络。</translation>
    </message>
    <message>
        <source>Video acquisition failed. The camera answered with an error and gave no stream address.</source>
        <translation>视频获取失败，摄像机返回错误，未给出码流地址。</translation>
    </message>
    <message>
        <source>User name, password and suffix must not contain blanks.</source>
        <translation>用户名、密码和后缀不能包含空格。</translation>
    </message>
    <message>
        <source>Start IP and End IP must be IPv4 addresses.</source>
        <translation>起始IP和结束IP必须是IPv4地址。</translation>
    </message>
    <message>
        <source>Some lines of the camera list %1 cannot be read and are left out; the file is kept as %2.</source>
        <translation>摄像机列表 %1 中有无法读取的行，已略去；原文件保存为 %2。</translation>
    </message>
    <message>
        <source>IP Streaming Inputs</source>
        <translation>网络流输入</translation>
    </message>
    <message>
        <source>IP Streaming Address</source>
        <translation>网络流地址</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Group-1</source>
        <translation>分组-1</translation>
    </message>
    <message>
        <source>Camera-</source>
        <translation>摄像机-</translation>
    </message>
</context>
<context>
    <name>CFGOnvifWait</name>
    <message>
        <source>Wait</source>
        <translation>稍等</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Searching for devices,Plase wait</source>
        <translation>正在搜索设备，请稍候</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在验证...</translation>
    </message>
</context>
<context>
    <name>CFGOutputChannel</name>
    <message>
        <source>Create</source>
        <translation type="vanished">创建</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>输出信号信息列表</translation>
    </message>
    <message>
        <source>输出信号信息列表</source>
        <translation>输出信号信息列表</translation>
    </message>
</context>
<context>
    <name>CFGOutputConfig</name>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>控制器设置</translation>
    </message>
    <message>
        <source>控制器配置</source>
        <translation>控制器配置</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>机器型号</source>
        <translation>机器型号</translation>
    </message>
    <message>
        <source>拼接数目</source>
        <translation>拼接数目</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>拼接类型</source>
        <translation>拼接类型</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>融合</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>自动保存模式</source>
        <translation>自动保存模式</translation>
    </message>
    <message>
        <source>屏幕分辨率</source>
        <translation>屏幕分辨率</translation>
    </message>
    <message>
        <source>分辨率：</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>拼接组合方式</source>
        <translation>拼接组合方式</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>横幅</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>预监</translation>
    </message>
    <message>
        <source>起始通道：</source>
        <translation>起始通道：</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>单屏显示：</source>
        <translation>单屏显示：</translation>
    </message>
    <message>
        <source>最多叠加两个窗口</source>
        <translation>最多叠加两个窗口</translation>
    </message>
    <message>
        <source>最多叠加四个窗口</source>
        <translation>最多叠加四个窗口</translation>
    </message>
    <message>
        <source>底图：</source>
        <translation>底图：</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>有</source>
        <translation>有</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>四窗口区域配置</source>
        <translation>四窗口区域配置</translation>
    </message>
    <message>
        <source>修改MCU</source>
        <translation>修改MCU</translation>
    </message>
    <message>
        <source>板卡配置</source>
        <translation>板卡配置</translation>
    </message>
    <message>
        <source>拖动配置</source>
        <translation>拖动配置</translation>
    </message>
    <message>
        <source>自动配置</source>
        <translation>自动配置</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>板卡ID：</source>
        <translation>板卡ID：</translation>
    </message>
    <message>
        <source>机器码：</source>
        <translation>机器码：</translation>
    </message>
    <message>
        <source>窗口层次</source>
        <translation>窗口层次</translation>
    </message>
    <message>
        <source>输入口一</source>
        <translation>输入口一</translation>
    </message>
    <message>
        <source>输出口四</source>
        <translation>输出口四</translation>
    </message>
    <message>
        <source>输入口二</source>
        <translation>输入口二</translation>
    </message>
    <message>
        <source>输出口三</source>
        <translation>输出口三</translation>
    </message>
    <message>
        <source>输入口三</source>
        <translation>输入口三</translation>
    </message>
    <message>
        <source>输出口二</source>
        <translation>输出口二</translation>
    </message>
    <message>
        <source>输入口四</source>
        <translation>输入口四</translation>
    </message>
    <message>
        <source>输出口一</source>
        <translation>输出口一</translation>
    </message>
    <message>
        <source>信号通道配置</source>
        <translation>信号通道配置</translation>
    </message>
    <message>
        <source>输入通道一：</source>
        <translation>输入通道一：</translation>
    </message>
    <message>
        <source>输入通道二：</source>
        <translation>输入通道二：</translation>
    </message>
    <message>
        <source>输入通道三：</source>
        <translation>输入通道三：</translation>
    </message>
    <message>
        <source>输入通道四：</source>
        <translation>输入通道四：</translation>
    </message>
    <message>
        <source>屏幕坐标设置</source>
        <translation>屏幕坐标设置</translation>
    </message>
    <message>
        <source>自动计算：</source>
        <translation>自动计算：</translation>
    </message>
    <message>
        <source>水平起始：</source>
        <translation>水平起始：</translation>
    </message>
    <message>
        <source>垂直起始：</source>
        <translation>垂直起始：</translation>
    </message>
    <message>
        <source>屏幕宽度：</source>
        <translation>屏幕宽度：</translation>
    </message>
    <message>
        <source>屏幕高度：</source>
        <translation>屏幕高度：</translation>
    </message>
    <message>
        <source>&lt;&lt;返回</source>
        <translation>&lt;&lt;返回</translation>
    </message>
    <message>
        <source>值机</source>
        <translation>值机</translation>
    </message>
    <message>
        <source>外置矩阵</source>
        <translation>外置矩阵</translation>
    </message>
    <message>
        <source>VideoWall</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the configuration of the machine? After modification the machine&apos;s configuration will be lost!!!</source>
        <translation>确定要修改机器配置吗？修改后机器原有配置将丢失！！！</translation>
    </message>
    <message>
        <source>The initial number of channels should correspond to the maximum number of windows!!!</source>
        <translation>起始通道应与单屏最多叠加的窗口数对应！！！</translation>
    </message>
    <message>
        <source>Please select resolution!!!</source>
        <translation>请选择分辨率！！！</translation>
    </message>
    <message>
        <source>A video wall has at most 144 screens!!!</source>
        <translation>一面拼接墙最多144个屏幕！！！</translation>
    </message>
    <message>
        <source>The screens would need output boards beyond the last board (144)!!!</source>
        <translation>屏幕所需的输出板卡超出了最后一块板卡（144）！！！</translation>
    </message>
    <message>
        <source>The machine type has no background picture or banner channel for this video wall!!!</source>
        <translation>该机器型号没有此拼接墙的底图或横幅通道！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the big screen configuration? Created the original configuration will be lost!!!</source>
        <translation>确定要重新创建大屏配置吗？创建后原有配置将丢失！！！</translation>
    </message>
    <message>
        <source>Changing the number of video walls rebuilds every wall, input and output with its default settings. Continue?</source>
        <translation>修改拼接数目将以默认设置重建所有拼接墙、输入和输出。是否继续？</translation>
    </message>
    <message>
        <source>    行数：</source>
        <translation>    行数：</translation>
    </message>
    <message>
        <source>    列数：</source>
        <translation>    列数：</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>值机名称：</source>
        <translation>值机名称：</translation>
    </message>
    <message>
        <source>值机名称</source>
        <translation>值机名称</translation>
    </message>
    <message>
        <source>板卡类型：</source>
        <translation>板卡类型：</translation>
    </message>
    <message>
        <source>输出信源：</source>
        <translation>输出信源：</translation>
    </message>
    <message>
        <source>窗口一：</source>
        <translation>窗口一：</translation>
    </message>
    <message>
        <source>in 1</source>
        <translation>输入1</translation>
    </message>
    <message>
        <source>窗口二：</source>
        <translation>窗口二：</translation>
    </message>
    <message>
        <source>in 2</source>
        <translation>输入2</translation>
    </message>
    <message>
        <source>窗口三：</source>
        <translation>窗口三：</translation>
    </message>
    <message>
        <source>in 3</source>
        <translation>输入3</translation>
    </message>
    <message>
        <source>窗口四：</source>
        <translation>窗口四：</translation>
    </message>
    <message>
        <source>in 4</source>
        <translation>输入4</translation>
    </message>
    <message>
        <source>输出口：</source>
        <translation>输出口：</translation>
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
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>分割模式：</source>
        <translation>分割模式：</translation>
    </message>
    <message>
        <source>输入通道：</source>
        <translation>输入通道：</translation>
    </message>
    <message>
        <source>矩阵配置</source>
        <translation>矩阵配置</translation>
    </message>
    <message>
        <source>输出名称：</source>
        <translation>输出名称：</translation>
    </message>
    <message>
        <source>输出名称</source>
        <translation>输出名称</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the Monitor configuration? After the completion of the original creation of configuration information will be lost!!!</source>
        <translation>确定要重新创建值机配置吗？创建后原有配置信息将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the matrix configuration? After the completion of the original creation of configuration information will be lost!!!</source>
        <translation>确定要重新创建矩阵配置吗？创建后原有配置信息将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the Monitor of the configuration? After editing the original configuration information will be lost!!!</source>
        <translation>确定要修改值机配置吗？修改后原有配置信息将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the matrix configuration? After editing the original configuration information will be lost!!!</source>
        <translation>确定要修改矩阵配置吗？修改后原有配置信息将丢失！！！</translation>
    </message>
    <message>
        <source>Screen %1 has no window level ticked! Tick at least one level on the card page; nothing was sent.</source>
        <translation>屏幕%1没有勾选窗口层次！请在板卡配置页至少勾选一个层次；未发送任何内容。</translation>
    </message>
    <message>
        <source>The processor has not switched to %1 yet; nothing was sent. Wait until the wall list shows the wall the processor is on, then try again.</source>
        <translation>处理器尚未切换到%1，未发送任何内容。请等待拼接墙列表显示处理器所在的拼接墙后再试。</translation>
    </message>
    <message>
        <source>The processor did not switch to %1; it stays on %2.</source>
        <translation>处理器未切换到%1，仍停留在%2。</translation>
    </message>
</context>
<context>
    <name>CFGPreviewModel</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>场景调用</source>
        <translation>场景调用</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CFGResolution</name>
    <message>
        <source>Form</source>
        <translation>自定义分辨率</translation>
    </message>
    <message>
        <source>分辨率设置</source>
        <translation>分辨率设置</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>PixelType</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>PixelRef</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>PixelCMD</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A video wall or an output uses this resolution; choose another one for it first!</source>
        <translation>有拼接墙或输出正在使用此分辨率，请先为其选择其他分辨率！</translation>
    </message>
</context>
<context>
    <name>CFGScnCharSet</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Screen Display Settings</source>
        <translation>屏幕显示设置</translation>
    </message>
    <message>
        <source>Screen-1</source>
        <translation>屏幕-1</translation>
    </message>
    <message>
        <source>Signal mark -1</source>
        <translation>信号标记 -1</translation>
    </message>
    <message>
        <source>Signal mark -2</source>
        <translation>信号标记 -2</translation>
    </message>
    <message>
        <source>Signal mark -3</source>
        <translation>信号标记 -3</translation>
    </message>
    <message>
        <source>Signal mark -4</source>
        <translation>信号标记 -4</translation>
    </message>
    <message>
        <source>Signal mark -5</source>
        <translation>信号标记 -5</translation>
    </message>
    <message>
        <source>Signal mark -6</source>
        <translation>信号标记 -6</translation>
    </message>
    <message>
        <source>Signal mark -7</source>
        <translation>信号标记 -7</translation>
    </message>
    <message>
        <source>Signal mark -8</source>
        <translation>信号标记 -8</translation>
    </message>
    <message>
        <source>Signal mark -9</source>
        <translation>信号标记 -9</translation>
    </message>
    <message>
        <source>Signal mark -10</source>
        <translation>信号标记 -10</translation>
    </message>
    <message>
        <source>Signal mark -11</source>
        <translation>信号标记 -11</translation>
    </message>
    <message>
        <source>Signal mark -12</source>
        <translation>信号标记 -12</translation>
    </message>
    <message>
        <source>Signal mark -13</source>
        <translation>信号标记 -13</translation>
    </message>
    <message>
        <source>Signal mark -14</source>
        <translation>信号标记 -14</translation>
    </message>
    <message>
        <source>Signal mark -15</source>
        <translation>信号标记 -15</translation>
    </message>
    <message>
        <source>Signal mark -16</source>
        <translation>信号标记 -16</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>Control screen selection</source>
        <translation>控制屏幕选择</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>输出1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>输出2</translation>
    </message>
    <message>
        <source>Output3</source>
        <translation>输出3</translation>
    </message>
    <message>
        <source>Output4</source>
        <translation>输出4</translation>
    </message>
    <message>
        <source>Text marker</source>
        <translation>字符标记</translation>
    </message>
    <message>
        <source>Label name:</source>
        <translation>标记名称:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Text Position</source>
        <translation>字符位置</translation>
    </message>
    <message>
        <source>Interception X Start:</source>
        <translation>截取X起点:</translation>
    </message>
    <message>
        <source>Interception Y Start:</source>
        <translation>截取Y起点:</translation>
    </message>
    <message>
        <source>Display X Start:</source>
        <translation>显示X起点:</translation>
    </message>
    <message>
        <source>Display Y Start:</source>
        <translation>显示Y起点:</translation>
    </message>
    <message>
        <source>Screen painting line</source>
        <translation>屏幕画线</translation>
    </message>
    <message>
        <source>Line Name:</source>
        <translation>线条名称:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>X Start:</source>
        <translation>X起点:</translation>
    </message>
    <message>
        <source>Y Start:</source>
        <translation>Y起点:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>清空线条</translation>
    </message>
    <message>
        <source>Empty marker</source>
        <translation>清空标记</translation>
    </message>
    <message>
        <source>Line-</source>
        <translation>线条-</translation>
    </message>
    <message>
        <source>Character-</source>
        <translation>字符-</translation>
    </message>
    <message>
        <source>Screen-</source>
        <translation>屏幕-</translation>
    </message>
</context>
<context>
    <name>CFGScreenControl</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Screen control</source>
        <translation>屏幕开关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Spare Use 1</source>
        <translation>备用1</translation>
    </message>
    <message>
        <source>Spare Use 2</source>
        <translation>备用2</translation>
    </message>
    <message>
        <source>Spare Use 3</source>
        <translation>备用3</translation>
    </message>
    <message>
        <source>Spare Use 4</source>
        <translation>备用4</translation>
    </message>
    <message>
        <source>screen</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>CFGShield</name>
    <message>
        <source>Vertical</source>
        <translation type="vanished">垂直</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>边缘屏蔽</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>边缘屏蔽</translation>
    </message>
    <message>
        <source>水平方向：</source>
        <translation>水平方向：</translation>
    </message>
    <message>
        <source>垂直方向：</source>
        <translation>垂直方向：</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CFGSoftAbout</name>
    <message>
        <source>Form</source>
        <translation>关于软件</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>关于软件</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>版权所有，保留一切权利。</translation>
    </message>
    <message>
        <source>Build V%1.%2.%3</source>
        <translation>Build V%1.%2.%3</translation>
    </message>
</context>
<context>
    <name>CFGSoftFunction</name>
    <message>
        <source>Form</source>
        <translation>软件功能选择</translation>
    </message>
    <message>
        <source>软件功能选择</source>
        <translation>软件功能选择</translation>
    </message>
    <message>
        <source>拼接数目:</source>
        <translation>拼接数目:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>软件标题:</source>
        <translation>软件标题:</translation>
    </message>
    <message>
        <source>MCU控制</source>
        <translation>MCU控制</translation>
    </message>
    <message>
        <source>集控控制</source>
        <translation>集控控制</translation>
    </message>
    <message>
        <source>CBD和拼接墙通道共享</source>
        <translation>CBD和拼接墙通道共享</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>多机器拼接</source>
        <translation>多机器拼接</translation>
    </message>
    <message>
        <source>流媒体</source>
        <translation>流媒体</translation>
    </message>
    <message>
        <source>切换特效</source>
        <translation>切换特效</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>预监</translation>
    </message>
    <message>
        <source>--&gt;  板卡数目：</source>
        <translation>--&gt;  板卡数目：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Restart to complete the set! Now restart it?</source>
        <translation>重启后设置才能生效！现在重启吗？</translation>
    </message>
    <message>
        <source>全功能</source>
        <translation>全功能</translation>
    </message>
</context>
<context>
    <name>CFGSourceColor</name>
    <message>
        <source>Form</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>亮度对比度</source>
        <translation>亮度对比度</translation>
    </message>
    <message>
        <source>亮度：</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>对比度：</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>饱和度：</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>亮度对比度恢复</source>
        <translation>亮度对比度恢复</translation>
    </message>
    <message>
        <source>亮暗平衡</source>
        <translation>亮暗平衡</translation>
    </message>
    <message>
        <source>亮平衡-红：</source>
        <translation>亮平衡-红：</translation>
    </message>
    <message>
        <source>暗平衡-红：</source>
        <translation>暗平衡-红：</translation>
    </message>
    <message>
        <source>亮平衡-绿：</source>
        <translation>亮平衡-绿：</translation>
    </message>
    <message>
        <source>暗平衡-绿：</source>
        <translation>暗平衡-绿：</translation>
    </message>
    <message>
        <source>亮平衡-蓝：</source>
        <translation>亮平衡-蓝：</translation>
    </message>
    <message>
        <source>暗平衡-蓝：</source>
        <translation>暗平衡-蓝：</translation>
    </message>
    <message>
        <source>亮暗平衡恢复</source>
        <translation>亮暗平衡恢复</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the brightness and contrast? Luminance contrast on the recovered, the original data will be lost!!!</source>
        <translation>确定要恢复亮度对比度吗？恢复后原有数据将丢失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the balance of light and dark? Recovery of bright and dark balance, the original settings will be lost!!!</source>
        <translation>确定要恢复亮暗平衡吗？恢复后原有设置将丢失！！！</translation>
    </message>
</context>
<context>
    <name>CFGSoureSize</name>
    <message>
        <source>Window top</source>
        <translation type="vanished">窗口上</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation type="vanished">窗口右</translation>
    </message>
    <message>
        <source>Window bottom</source>
        <translation type="vanished">窗口下</translation>
    </message>
    <message>
        <source>Content left</source>
        <translation type="vanished">内容左</translation>
    </message>
    <message>
        <source>Content top</source>
        <translation type="vanished">内容上</translation>
    </message>
    <message>
        <source>Content right</source>
        <translation type="vanished">内容右</translation>
    </message>
    <message>
        <source>Content bottom</source>
        <translation type="vanished">内容下</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>信源设置</translation>
    </message>
    <message>
        <source>信源设置</source>
        <translation>信源设置</translation>
    </message>
    <message>
        <source>窗口设置</source>
        <translation>窗口设置</translation>
    </message>
    <message>
        <source>起点X：</source>
        <translation>起点X：</translation>
    </message>
    <message>
        <source>起点Y：</source>
        <translation>起点Y：</translation>
    </message>
    <message>
        <source>终点X：</source>
        <translation>终点X：</translation>
    </message>
    <message>
        <source>终点Y：</source>
        <translation>终点Y：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>内容设置</source>
        <translation>内容设置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the input channel content size? After modification the original content size will change!!!</source>
        <translation>确定要修改输入通道的内容大小吗？修改后原有内容大小将改变！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the input window size? After modification the original window size will change!!!</source>
        <translation>确定要修改输入窗口大小吗？修改后原有窗口大小将改变！！！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The start lies past the end! Each start must not be greater than its end; nothing was sent.</source>
        <translation>起始超过了结束！每个起始值不能大于其结束值；未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>CFGSwitchStation</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Switching effects</source>
        <translation>切换特效</translation>
    </message>
    <message>
        <source>Initialize Configuration</source>
        <translation>初始化配置</translation>
    </message>
    <message>
        <source>The number of window effects:</source>
        <translation>特效窗口数量:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Loopback input channels:</source>
        <translation>回环输入通道:</translation>
    </message>
    <message>
        <source>Trigger inputs:</source>
        <translation>触发输入:</translation>
    </message>
    <message>
        <source>Trigger output channels:</source>
        <translation>触发输出通道:</translation>
    </message>
    <message>
        <source>Prepare output channels:</source>
        <translation>预备输出通道:</translation>
    </message>
    <message>
        <source>Display output channels:</source>
        <translation>显示输出通道:</translation>
    </message>
    <message>
        <source>Switcher boards ID:</source>
        <translation>切换板ID:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Level Curtain</source>
        <translation>水平拉幕</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>垂直拉幕</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左百叶窗</translation>
    </message>
    <message>
        <source>right2</source>
        <translation>右百叶窗</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下百叶窗</translation>
    </message>
    <message>
        <source>center</source>
        <translation>中心弹出</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>圆心弹出</translation>
    </message>
    <message>
        <source>circle2</source>
        <translation>圆心收缩</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右下拉幕</translation>
    </message>
    <message>
        <source>left2</source>
        <translation>左上拉幕</translation>
    </message>
</context>
<context>
    <name>CFGThroughFog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Throughfog</source>
        <translation>透雾功能</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>串口连接</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Select stitching unit</source>
        <translation>选择拼接单元</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全不选</translation>
    </message>
    <message>
        <source>Close screen</source>
        <translation>关闭屏幕</translation>
    </message>
    <message>
        <source>Open screen</source>
        <translation>打开屏幕</translation>
    </message>
    <message>
        <source>Throughfog switch</source>
        <translation>透雾开关</translation>
    </message>
    <message>
        <source>Illumination switch</source>
        <translation>低照度开关</translation>
    </message>
    <message>
        <source>Function control through the fog</source>
        <translation>透雾功能控制</translation>
    </message>
    <message>
        <source>Thermostat open</source>
        <translation>恒温开</translation>
    </message>
    <message>
        <source>Thermostat Close</source>
        <translation>恒温关</translation>
    </message>
    <message>
        <source>Common Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Temperature real-time display On/Off</source>
        <translation>温度实时显示开/关</translation>
    </message>
    <message>
        <source>Signal source</source>
        <translation>信号源</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Srceen_ID</source>
        <translation>屏幕编号</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>  Serial ports Busy!!!    </source>
        <translation>  串口被占用!!!    </translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2</source>
        <translation>无法打开串口 %1: %2</translation>
    </message>
    <message>
        <source>The serial port %1 was lost: nothing more reaches the display units. Press &quot;Connection&quot; again.</source>
        <translation>串口 %1 已断开，命令已无法送达拼接单元。请重新点击“连接”。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
</context>
<context>
    <name>CFGUserManagement</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>用户权限管理</source>
        <translation>用户权限管理</translation>
    </message>
    <message>
        <source>登陆帐户：</source>
        <translation>登陆帐户：</translation>
    </message>
    <message>
        <source>编辑帐户：</source>
        <translation>编辑帐户：</translation>
    </message>
    <message>
        <source>权限分配</source>
        <translation>权限分配</translation>
    </message>
    <message>
        <source>软件权限</source>
        <translation>软件权限</translation>
    </message>
    <message>
        <source>文件导入</source>
        <translation>文件导入</translation>
    </message>
    <message>
        <source>文件导出</source>
        <translation>文件导出</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>软件功能选择</source>
        <translation>软件功能选择</translation>
    </message>
    <message>
        <source>设备权限</source>
        <translation>设备权限</translation>
    </message>
    <message>
        <source>拼接配置</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>输入卡</source>
        <translation>输入卡</translation>
    </message>
    <message>
        <source>CBD配置</source>
        <translation>CBD配置</translation>
    </message>
    <message>
        <source>底图</source>
        <translation>底图</translation>
    </message>
    <message>
        <source>场景循环</source>
        <translation>场景循环</translation>
    </message>
    <message>
        <source>字符标注</source>
        <translation>字符标注</translation>
    </message>
    <message>
        <source>添加分辨率</source>
        <translation>添加分辨率</translation>
    </message>
    <message>
        <source>初始化模式</source>
        <translation>初始化模式</translation>
    </message>
    <message>
        <source>屏控设置</source>
        <translation>屏控设置</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>边缘屏蔽</translation>
    </message>
    <message>
        <source>信号预览</source>
        <translation>信号预览</translation>
    </message>
    <message>
        <source>修改分辨率</source>
        <translation>修改分辨率</translation>
    </message>
    <message>
        <source>拼接墙权限</source>
        <translation>拼接墙权限</translation>
    </message>
    <message>
        <source>拼接控制墙选择：  </source>
        <translation>拼接控制墙选择：  </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>保存场景</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>调用场景</source>
        <translation>调用场景</translation>
    </message>
    <message>
        <source>删除场景</source>
        <translation>删除场景</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>切换信号</source>
        <translation>切换信号</translation>
    </message>
    <message>
        <source>开窗</source>
        <translation>开窗</translation>
    </message>
    <message>
        <source>移动窗口</source>
        <translation>移动窗口</translation>
    </message>
    <message>
        <source>关窗</source>
        <translation>关窗</translation>
    </message>
    <message>
        <source>保存权限</source>
        <translation>保存权限</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>全部选择</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>旧密码：</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Active User:</source>
        <translation>当前帐户：</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Password is not the same!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>密码修改成功！</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Del User</source>
        <translation>删除用户</translation>
    </message>
</context>
<context>
    <name>CFGUserPermissionAdd</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>添加用户</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This user already exists!</source>
        <translation>该用户已存在！</translation>
    </message>
    <message>
        <source>Password is not the same!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
</context>
<context>
    <name>CFGVedeoPlayer</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>IPC Player</source>
        <translation>网络摄像机播放</translation>
    </message>
</context>
<context>
    <name>CFGWinLocation</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>位置精调</source>
        <translation>位置精调</translation>
    </message>
    <message>
        <source>x0：</source>
        <translation>x0：</translation>
    </message>
    <message>
        <source>y0：</source>
        <translation>y0：</translation>
    </message>
    <message>
        <source>x1：</source>
        <translation>x1：</translation>
    </message>
    <message>
        <source>y1：</source>
        <translation>y1：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The window must be at least %1 x %2 pixels: x1 at least x0 + %1, y1 at least y0 + %2.</source>
        <translation>窗口至少为 %1 x %2 像素：x1 至少为 x0 + %1，y1 至少为 y0 + %2。</translation>
    </message>
</context>
<context>
    <name>CFGcbdConfig</name>
    <message>
        <source>%1 has no area %2 now: nothing was written.</source>
        <translation>%1 现在没有区域 %2：未写入任何内容。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>CBD Card Configuration</source>
        <translation>CBD卡配置</translation>
    </message>
    <message>
        <source>Four Window Area Configuration</source>
        <translation>四画面区域配置</translation>
    </message>
    <message>
        <source>Initialize Configuration</source>
        <translation>初始化配置</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>数量:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Card Setting</source>
        <translation>板卡设置</translation>
    </message>
    <message>
        <source>Card ID:</source>
        <translation>板卡ID:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>机器ID:</translation>
    </message>
    <message>
        <source>Input Port1:</source>
        <translation>输入端口1:</translation>
    </message>
    <message>
        <source>Input Port2:</source>
        <translation>输入端口2:</translation>
    </message>
    <message>
        <source>Input Port3:</source>
        <translation>输入端口3:</translation>
    </message>
    <message>
        <source>Input Port4:</source>
        <translation>输入端口4:</translation>
    </message>
    <message>
        <source>Output Port:</source>
        <translation>输出端口:</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>第1路</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>第2路</translation>
    </message>
    <message>
        <source>3th</source>
        <translation>第3路</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>第4路</translation>
    </message>
    <message>
        <source>Loop In Configuration</source>
        <translation>环入配置</translation>
    </message>
    <message>
        <source>Loop In Port1:</source>
        <translation>环入端口1:</translation>
    </message>
    <message>
        <source>Loop In Machine:</source>
        <translation>环入机器:</translation>
    </message>
    <message>
        <source>Loop In Port2:</source>
        <translation>环入端口2:</translation>
    </message>
    <message>
        <source>Loop In Port3:</source>
        <translation>环入端口3:</translation>
    </message>
    <message>
        <source>Loop In Port4:</source>
        <translation>环入端口4:</translation>
    </message>
</context>
<context>
    <name>CFGconfigEDID</name>
    <message>
        <source>Form</source>
        <translation>EDID设置</translation>
    </message>
    <message>
        <source>EDID设置</source>
        <translation>EDID设置</translation>
    </message>
    <message>
        <source>载入 EDID</source>
        <translation>载入 EDID</translation>
    </message>
    <message>
        <source>默认EDID</source>
        <translation>默认EDID</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>总像素：</source>
        <translation>总像素：</translation>
    </message>
    <message>
        <source>活动像素：</source>
        <translation>活动像素：</translation>
    </message>
    <message>
        <source>消隐：</source>
        <translation>消隐：</translation>
    </message>
    <message>
        <source>起始：</source>
        <translation>起始：</translation>
    </message>
    <message>
        <source>同步宽度：</source>
        <translation>同步宽度：</translation>
    </message>
    <message>
        <source>同步极性：</source>
        <translation>同步极性：</translation>
    </message>
    <message>
        <source>刷新率：</source>
        <translation>刷新率：</translation>
    </message>
    <message>
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>像素时钟：</source>
        <translation>像素时钟：</translation>
    </message>
    <message>
        <source>(10kHz)</source>
        <translation>(10kHz)</translation>
    </message>
    <message>
        <source>写入板卡</source>
        <translation>写入板卡</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>bin file(*.bin);;All file(*.*)</source>
        <translation>bin 文件(*.bin);;所有文件(*.*)</translation>
    </message>
    <message>
        <source>EDID Data error!!!</source>
        <translation>EDID数据错误！！！</translation>
    </message>
    <message>
        <source>The EDID file is damaged (header or checksum)! Nothing was loaded.</source>
        <translation>EDID文件已损坏（文件头或校验和错误）！未载入任何内容。</translation>
    </message>
    <message>
        <source>The timing has no pixels! Set the active pixels first.</source>
        <translation>时序没有像素！请先设置活动像素。</translation>
    </message>
    <message>
        <source>EDID not written: the processor is not connected or sending is locked!</source>
        <translation>EDID未写入：未连接处理器或发送已锁定！</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>EDID Write successfully! Please unplug and plug the source once to re-identify! ! !</source>
        <translation>EDID写入成功！请拔插一次信号源以重新识别！！！</translation>
    </message>
    <message>
        <source>No processor is connected: the timing was kept for this input, no board was written.</source>
        <translation>未连接处理器：已为此输入保存时序，未写入任何板卡。</translation>
    </message>
    <message>
        <source>The EDID was not written whole: the link went down while its frames were sent. Write it again once the link is back.</source>
        <translation>EDID 未完整写入：发送期间链路已断开。请在链路恢复后重新写入。</translation>
    </message>
    <message>
        <source>No input is chosen: nothing was written.</source>
        <translation>未选择输入：未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>DragEnd</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Nothing was dropped while the box was open; drag again once it has closed.</source>
        <translation>提示框打开期间未放下任何内容；请在它关闭后重新拖动。</translation>
    </message>
</context>
<context>
    <name>ExternTile</name>
    <message>
        <source>ModifyName</source>
        <translation>修改名称</translation>
    </message>
    <message>
        <source>Source Type</source>
        <translation>信号类型</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Ypbpr</source>
        <translation>YPbPr</translation>
    </message>
    <message>
        <source>S-Video</source>
        <translation>S端子</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
</context>
<context>
    <name>MatrixModel</name>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The matrix&apos;s serial port %1 cannot be opened: scene %2 was not recalled.</source>
        <translation>无法打开矩阵串口 %1：场景 %2 未调用。</translation>
    </message>
    <message>
        <source>The matrix&apos;s serial port %1 cannot be opened: %2 was not switched onto %3.</source>
        <translation>无法打开矩阵串口 %1：%2 未切换到 %3。</translation>
    </message>
</context>
<context>
    <name>MatrixWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>Modifyname</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Modify name</source>
        <translation>修改名称</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MonitorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>采集区域</translation>
    </message>
</context>
<context>
    <name>ProcessorSearch</name>
    <message>
        <source>No processor answered the search.</source>
        <translation>没有处理器应答搜索。</translation>
    </message>
</context>
<context>
    <name>QLinkSetting</name>
    <message>
        <source>Dialog</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>连接设置</source>
        <translation>连接设置</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>设备地址:</source>
        <translation>设备地址:</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>网卡选择:</source>
        <translation>网卡选择:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>COM:</source>
        <translation>COM:</translation>
    </message>
    <message>
        <source>波特率:</source>
        <translation>波特率:</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>IP地址:</source>
        <translation>IP地址:</translation>
    </message>
    <message>
        <source>修改IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>子网掩码:</translation>
    </message>
    <message>
        <source> 子网掩码</source>
        <translation> 子网掩码</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>网关:</translation>
    </message>
    <message>
        <source>修改网关</source>
        <translation>修改网关</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>请输入有效的IP地址！</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>修改成功！</translation>
    </message>
    <message>
        <source>Are you sure you want to change the network card?</source>
        <translation>确定要更换网卡吗？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(Single)</source>
        <translation>(单屏)</translation>
    </message>
    <message>
        <source>(H Split)</source>
        <translation>(左右分割)</translation>
    </message>
    <message>
        <source>(V Split)</source>
        <translation>(上下分割)</translation>
    </message>
    <message>
        <source>(Four Split)</source>
        <translation>(四分割)</translation>
    </message>
    <message>
        <source>Channel </source>
        <translation>通道 </translation>
    </message>
    <message>
        <source>Monitor </source>
        <translation>监视器 </translation>
    </message>
    <message>
        <source>MatrixOutput</source>
        <translation>矩阵输出</translation>
    </message>
    <message>
        <source>VideoWall</source>
        <translation>拼接墙</translation>
    </message>
    <message>
        <source>Switcher </source>
        <translation>切换器 </translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视器</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩阵</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>The program is running!</source>
        <translation>程序正在运行！</translation>
    </message>
</context>
<context>
    <name>Qlogin</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>登陆</translation>
    </message>
    <message>
        <source>处理器控制软件</source>
        <translation>处理器控制软件</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>连接方式：</source>
        <translation>连接方式：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>通信模式</source>
        <translation>通信模式</translation>
    </message>
    <message>
        <source>演示模式</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>user name or password error!</source>
        <translation>用户名或密码错误！</translation>
    </message>
    <message>
        <source>Connection failed, please check device status and network communication!</source>
        <translation>连接失败，请检查设备状态和网络通信！</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 was not among the processor&apos;s walls (wall count then: %2): nothing was sent.</source>
        <translation>%1 当时不在处理器的墙中（当时墙数：%2）：未发送任何内容。</translation>
    </message>
    <message>
        <source>%1 has no input to open a window on: no window was opened.</source>
        <translation>%1 没有可用于开窗的输入源：未打开任何窗口。</translation>
    </message>
    <message>
        <source>No free window is left on this wall: no window was opened.</source>
        <translation>此墙已没有空闲窗口：未打开任何窗口。</translation>
    </message>
    <message>
        <source>The camera&apos;s address is not a plain RTSP address (rtsp://...): nothing was sent.</source>
        <translation>摄像机地址不是普通的 RTSP 地址（rtsp://...）：未发送任何内容。</translation>
    </message>
    <message>
        <source>The input dropped does not name an input for each of the %1 windows of the group: nothing was sent.</source>
        <translation>拖入的输入源未为组内 %1 个窗口各指定一个输入源：未发送任何内容。</translation>
    </message>
    <message>
        <source>The input chosen is not among the %1 inputs of %2 now: nothing was sent.</source>
        <translation>所选输入源当前不在 %2 的 %1 个输入源中：未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>SaveModeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>保存场景</source>
        <translation>保存场景</translation>
    </message>
    <message>
        <source>场景序号：</source>
        <translation>场景序号：</translation>
    </message>
    <message>
        <source>场景名称：</source>
        <translation>场景名称：</translation>
    </message>
    <message>
        <source>场景描述</source>
        <translation>场景描述</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Scene_%1</source>
        <translation>场景_%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please enter the correct serial numbers</source>
        <translation>请输入正确的序号</translation>
    </message>
</context>
<context>
    <name>ScreenPanelButton</name>
    <message>
        <source>No. %1</source>
        <translation>编号 %1</translation>
    </message>
</context>
<context>
    <name>ScreenPower</name>
    <message>
        <source>The link went down: screens %1 were not switched.</source>
        <translation>链路已断开：屏幕 %1 未切换。</translation>
    </message>
</context>
<context>
    <name>SendGate</name>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Nothing was sent: the processor is not connected or sending is locked!</source>
        <translation>未发送任何内容：未连接处理器或发送已锁定！</translation>
    </message>
</context>
<context>
    <name>ShowPicture</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>WallReader</name>
    <message>
        <source>wall %1</source>
        <translation>拼接墙 %1</translation>
    </message>
    <message>
        <source>the number of walls</source>
        <translation>拼接墙数量</translation>
    </message>
    <message>
        <source>the end of the read of %1</source>
        <translation>%1 的读取结束应答</translation>
    </message>
    <message>
        <source>the input count of %1</source>
        <translation>%1 的输入数量</translation>
    </message>
    <message>
        <source>input %1 of %2</source>
        <translation>%2 的输入 %1</translation>
    </message>
    <message>
        <source>the layout of %1</source>
        <translation>%1 的布局</translation>
    </message>
    <message>
        <source>screens %1 of %2</source>
        <translation>%2 的屏幕 %1</translation>
    </message>
    <message>
        <source>CBD areas %1 of %2</source>
        <translation>%2 的 CBD 区域 %1</translation>
    </message>
    <message>
        <source>the background picture of %1</source>
        <translation>%1 的背景图片</translation>
    </message>
    <message>
        <source>the banner of %1</source>
        <translation>%1 的横幅</translation>
    </message>
    <message>
        <source>the display units&apos; control reported with %1</source>
        <translation>随 %1 上报的显示单元控制</translation>
    </message>
    <message>
        <source>the custom output timing reported with %1</source>
        <translation>随 %1 上报的自定义输出时序</translation>
    </message>
    <message>
        <source>preview boards %1 reported with %2</source>
        <translation>随 %2 上报的预监回显板 %1</translation>
    </message>
    <message>
        <source>window %1</source>
        <translation>窗口 %1</translation>
    </message>
    <message>
        <source>scene %1 &quot;%2&quot;</source>
        <translation>场景 %1“%2”</translation>
    </message>
    <message>
        <source>The processor did not list these of %1, also when asked again, so they were taken off: %2.</source>
        <translation>再次询问后处理器仍未列出%1的以下项目，已将其移除：%2。</translation>
    </message>
    <message>
        <source>Sync Data Failed!!!</source>
        <translation>同步数据失败!!!</translation>
    </message>
    <message>
        <source>The processor did not answer: %1 could not be read.</source>
        <translation>处理器未应答：未能读取 %1。</translation>
    </message>
    <message>
        <source>%1 could not be read: the processor answered the read, but answers of it were lost on the way.</source>
        <translation>未能读取 %1：处理器已应答读取，但部分应答在途中丢失。</translation>
    </message>
    <message>
        <source>Lost on the way, also when asked again: %1.</source>
        <translation>再次询问后仍在途中丢失：%1。</translation>
    </message>
    <message>
        <source>Not answered, also when asked again: %1.</source>
        <translation>再次询问后仍未应答：%1。</translation>
    </message>
    <message>
        <source>The processor did not answer: the window list of %1 could not be refreshed. Nothing was taken off it.</source>
        <translation>处理器未应答：未能刷新 %1 的窗口列表，其中的内容均未移除。</translation>
    </message>
    <message>
        <source>The processor did not answer: the scene list of %1 could not be refreshed. Nothing was taken off it.</source>
        <translation>处理器未应答：未能刷新 %1 的场景列表，其中的内容均未移除。</translation>
    </message>
</context>
<context>
    <name>WorkArea</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>屏控：开</source>
        <translation>屏控：开</translation>
    </message>
    <message>
        <source>模式调用</source>
        <translation>模式调用</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>模式保存</source>
        <translation>模式保存</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>屏控：关</source>
        <translation>屏控：关</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Whether to replace the existing mode?</source>
        <translation>是否替换已有模式？</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>屏幕 %1</translation>
    </message>
    <message>
        <source>The input dragged is not on the video wall shown.</source>
        <translation>拖动的输入源不在当前显示的拼接墙上。</translation>
    </message>
</context>
<context>
    <name>WorkWin</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source> NO.1</source>
        <translation> NO.1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source> TextLabel</source>
        <translation> TextLabel</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
    <message>
        <source> Location:</source>
        <translation> 位置:</translation>
    </message>
    <message>
        <source> Size:</source>
        <translation> 大小:</translation>
    </message>
    <message>
        <source>Share Area</source>
        <translation>共享区域</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>PreView</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>switcher</source>
        <translation>切换特效</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Full Win</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>No Full</source>
        <translation>取消全屏</translation>
    </message>
    <message>
        <source>Join Output Group</source>
        <translation>加入输出组</translation>
    </message>
    <message>
        <source>2 Window</source>
        <translation>2窗口</translation>
    </message>
    <message>
        <source>4 Window</source>
        <translation>4窗口</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Invalid input source!</source>
        <translation>无效的输入源！</translation>
    </message>
</context>
<context>
    <name>WorkWinFrame</name>
    <message>
        <source>Window %1 was closed or replaced on the canvas meanwhile: nothing was sent.</source>
        <translation>窗口 %1 在此期间已在画布上关闭或被替换：未发送任何内容。</translation>
    </message>
    <message>
        <source>Window %1 was closed or replaced on the canvas during the drag: its move was not sent.</source>
        <translation>窗口 %1 在拖动期间已在画布上关闭或被替换：其移动未发送。</translation>
    </message>
</context>
<context>
    <name>WorkWinGroup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Output Group</source>
        <translation>输出组</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Delete Output Group</source>
        <translation>删除输出组</translation>
    </message>
</context>
<context>
    <name>WorkWinStyle</name>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
    <message>
        <source> Location:</source>
        <translation> 位置:</translation>
    </message>
    <message>
        <source> Size:</source>
        <translation> 大小:</translation>
    </message>
    <message>
        <source>Share Area</source>
        <translation>共享区域</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>PreView</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>switcher</source>
        <translation>切换特效</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>Full Win</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>No Full</source>
        <translation>取消全屏</translation>
    </message>
    <message>
        <source>Join Output Group</source>
        <translation>加入输出组</translation>
    </message>
    <message>
        <source>2 Window</source>
        <translation>2窗口</translation>
    </message>
    <message>
        <source>4 Window</source>
        <translation>4窗口</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Invalid input source!</source>
        <translation>无效的输入源！</translation>
    </message>
</context>
<context>
    <name>YZKSignalPreview</name>
    <message>
        <source>信号源通道名称</source>
        <translation>信号源通道名称</translation>
    </message>
</context>
<context>
    <name>YZKWaiting</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>稍等</source>
        <translation>稍等</translation>
    </message>
</context>
<context>
    <name>YZK_MsgBox</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>YZK_PrevEchoConfig</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Board IP</source>
        <translation>板卡IP</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Board ID</source>
        <translation>板卡ID</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>2*2</source>
        <translation>2*2</translation>
    </message>
    <message>
        <source>3*3</source>
        <translation>3*3</translation>
    </message>
    <message>
        <source>4*4</source>
        <translation>4*4</translation>
    </message>
    <message>
        <source>1*2</source>
        <translation>1*2</translation>
    </message>
    <message>
        <source>Board Type:</source>
        <translation>板卡类型：</translation>
    </message>
    <message>
        <source>2 to 4</source>
        <translation>2转4</translation>
    </message>
    <message>
        <source>4 to 4</source>
        <translation>4转4</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>轮询</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>IPSetting</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>SubChannel-1</source>
        <translation>子通道-1</translation>
    </message>
    <message>
        <source>SubChannel-2</source>
        <translation>子通道-2</translation>
    </message>
    <message>
        <source>SubChannel-3</source>
        <translation>子通道-3</translation>
    </message>
    <message>
        <source>SubChannel-4</source>
        <translation>子通道-4</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Boards IP</source>
        <translation>板卡IP</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The search could not be sent: no network is available.</source>
        <translation>无法发送搜索：没有可用的网络。</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>cbdSplitWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>cbdWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>对不起，您没有该功能的操作权限！</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> Location:</source>
        <translation> 位置:</translation>
    </message>
    <message>
        <source> Size:</source>
        <translation> 大小:</translation>
    </message>
</context>
<context>
    <name>cfgipcaddress</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Card ID:</source>
        <translation>卡号：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>SubnetMask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>Please enter a valid address!</source>
        <translation>请输入有效的地址！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>yzkImportPrev</name>
    <message>
        <source>Form</source>
        <translation>配置导入</translation>
    </message>
    <message>
        <source>配置导入</source>
        <translation>配置导入</translation>
    </message>
    <message>
        <source>拼接墙: </source>
        <translation>拼接墙: </translation>
    </message>
    <message>
        <source>导入到机器</source>
        <translation>导入到机器</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video Wall </source>
        <translation>拼接墙 </translation>
    </message>
    <message>
        <source>输入通道</source>
        <translation>输入通道</translation>
    </message>
    <message>
        <source>This wall was never read from a processor: the backup holds a default layout for it, not the processor&apos;s. It is not imported to the machine.</source>
        <translation>此拼接墙从未从处理器读取：备份中是它的默认布局，而不是处理器的布局。导入到机器时不发送此墙。</translation>
    </message>
</context>
<context>
    <name>BackupUpload</name>
    <message>
        <source>A backup is already being sent to the processor: this one was not started.</source>
        <translation>已有一个备份正在发送到处理器：这次的未开始。</translation>
    </message>
    <message>
        <source>The backup was not sent whole: the link went down while it was sent to the processor. Import it again once the link is back.</source>
        <translation>备份未完整发送：发送到处理器期间链路断开。链路恢复后请重新导入。</translation>
    </message>
</context>
</TS>
