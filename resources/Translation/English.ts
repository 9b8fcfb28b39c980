<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Appproject</name>
    <message>
        <source>Appproject</source>
        <translation>Splice Controler</translation>
    </message>
    <message>
        <source>处理器控制软件</source>
        <translation>Processor Controler Software</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>配置菜单</source>
        <translation>Settings Menu</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>拼接配置</source>
        <translation>VideoWall</translation>
    </message>
    <message>
        <source>输入配置</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>预监回显</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>初始式样</source>
        <translation>Intial Mode</translation>
    </message>
    <message>
        <source>CBD配置</source>
        <translation>CBD</translation>
    </message>
    <message>
        <source>预览配置</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>IPC 设置</source>
        <translation>IP Streaming</translation>
    </message>
    <message>
        <source>同步锁定</source>
        <translation>Sync Lock</translation>
    </message>
    <message>
        <source>融合配置</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>修改分辨率</source>
        <translation>Output Resolution</translation>
    </message>
    <message>
        <source>添加屏参</source>
        <translation>ScreenConfig</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>连接菜单</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Discon</translation>
    </message>
    <message>
        <source>常用菜单</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>新建屏幕</source>
        <translation>New</translation>
    </message>
    <message>
        <source>清空屏幕</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>拼接模式</source>
        <translation>VideoWall Scene</translation>
    </message>
    <message>
        <source>一一对应</source>
        <translation>OneForOne</translation>
    </message>
    <message>
        <source>锁定窗口</source>
        <translation>Lock Win</translation>
    </message>
    <message>
        <source>解锁窗口</source>
        <translation>Unlock Win</translation>
    </message>
    <message>
        <source>拼接墙选择</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>场景菜单</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>场景保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>轮巡切换</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>底图开关</source>
        <translation>Wallpaper</translation>
    </message>
    <message>
        <source>打开底图</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭底图</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>横幅开关</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>打开横幅</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭横幅</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>流媒体</source>
        <translation>IP Streaming</translation>
    </message>
    <message>
        <source>流媒体控制</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>视频控制</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>回显</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>屏控功能</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>打开屏幕</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>常用工具</source>
        <translation>Common Tools</translation>
    </message>
    <message>
        <source>底图烧写</source>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>字符拼接</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>屏幕标注</source>
        <translation>ScreenNote</translation>
    </message>
    <message>
        <source>DDC管理</source>
        <translation>DDC Man</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>Bezel Compensation</translation>
    </message>
    <message>
        <source>读取信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>屏控设置</source>
        <translation>Screen Setting</translation>
    </message>
    <message>
        <source>屏幕开关</source>
        <translation>Screen Control</translation>
    </message>
    <message>
        <source>透雾功能</source>
        <translation>Throughfog</translation>
    </message>
    <message>
        <source>扩展应用</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>切换特效</source>
        <translation>Switching Effects</translation>
    </message>
    <message>
        <source>扩展平台</source>
        <translation>Extend Platform</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>User Management</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Config File</translation>
    </message>
    <message>
        <source>文件导入</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>文件导出</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>信源管理</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>信源预监</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>值机选择</source>
        <translation>Monitoring Selection</translation>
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
        <translation>VideoWall Control Software Platform V%1.%2.%3</translation>
    </message>
    <message>
        <source>wall data</source>
        <translation>wall data</translation>
    </message>
    <message>
        <source>input data</source>
        <translation>input data</translation>
    </message>
    <message>
        <source>mode data</source>
        <translation>mode data</translation>
    </message>
    <message>
        <source>win data</source>
        <translation>win data</translation>
    </message>
    <message>
        <source>Communication disconnection</source>
        <translation>Communication disconnection</translation>
    </message>
    <message>
        <source>Temp: </source>
        <translation>Temp: </translation>
    </message>
    <message>
        <source>Folder already exists!</source>
        <translation>Folder already exists!</translation>
    </message>
    <message>
        <source>The folder was created successfully!</source>
        <translation>The folder was created successfully!</translation>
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
        <translation>Warning</translation>
    </message>
    <message>
        <source>Restart to complete the set! Now restart it?</source>
        <translation>Restart to complete the set! Now restart it?</translation>
    </message>
    <message>
        <source>monitor</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Show 1x1</source>
        <translation>Show 1x1</translation>
    </message>
    <message>
        <source>Show 1x2</source>
        <translation>Show 1x2</translation>
    </message>
    <message>
        <source>Show 2x1</source>
        <translation>Show 2x1</translation>
    </message>
    <message>
        <source>Show 2x2</source>
        <translation>Show 2x2</translation>
    </message>
    <message>
        <source>Show 3x3</source>
        <translation>Show 3x3</translation>
    </message>
    <message>
        <source>Show 4x4</source>
        <translation>Show 4x4</translation>
    </message>
    <message>
        <source>ADC/AUTO</source>
        <translation>ADC/AUTO</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>ADC</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Source OSD</source>
        <translation>Text Overlap</translation>
    </message>
    <message>
        <source>Source Size</source>
        <translation>Source Crop</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>Split Mode</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Input EDID</source>
        <translation>Input EDID</translation>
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
        <translation>YPBRR</translation>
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
        <translation>SVideo</translation>
    </message>
    <message>
        <source>IP Streaming</source>
        <translation>IP Streaming</translation>
    </message>
    <message>
        <source>DP/HDMI1.4</source>
        <translation>DP/HDMI1.4</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <source>System Source</source>
        <translation>Input Source</translation>
    </message>
    <message>
        <source>Matrix Input</source>
        <translation>Matrix Input</translation>
    </message>
    <message>
        <source>Machine 1</source>
        <translation>Machine 1</translation>
    </message>
    <message>
        <source>Camera URL</source>
        <translation>Camera URL</translation>
    </message>
    <message>
        <source>Camera Group-1</source>
        <translation>Camera Group-1</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Need to config first!!!</source>
        <translation>Need to config first!!!</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry, you are not authorized to operate this, please contact the administrator!</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>Export backup</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>The file is exported successfully!!!</source>
        <translation>The file is exported successfully!!!</translation>
    </message>
    <message>
        <source>The file could not be exported!!!</source>
        <translation>The file could not be exported!!!</translation>
    </message>
    <message>
        <source>The user accounts of the backup are not imported: only the super user may replace them.</source>
        <translation>The user accounts of the backup are not imported: only the super user may replace them.</translation>
    </message>
    <message>
        <source>The backup holds other user accounts. Replace the user accounts with them?</source>
        <translation>The backup holds other user accounts. Replace the user accounts with them?</translation>
    </message>
    <message>
        <source>Are you sure to import the file???</source>
        <translation>Are you sure to import the file???</translation>
    </message>
    <message>
        <source>Import backup</source>
        <translation>Import backup</translation>
    </message>
    <message>
        <source>The file is not a readable backup: nothing was imported!</source>
        <translation>The file is not a readable backup: nothing was imported!</translation>
    </message>
    <message>
        <source>Import to machine!!!</source>
        <translation>Import to machine!!!</translation>
    </message>
    <message>
        <source>Serial port connection</source>
        <translation>Serial port connection</translation>
    </message>
    <message>
        <source>Network has been connected</source>
        <translation>Network has been connected</translation>
    </message>
    <message>
        <source>The control device and the splicer are not in the same LAN segment!!!</source>
        <translation>The control device and the splicer are not in the same LAN segment!!!</translation>
    </message>
    <message>
        <source>Connection Failed!!!</source>
        <translation>Connection Failed!!!</translation>
    </message>
    <message>
        <source>Connect Successfully!!!</source>
        <translation>Connect Successfully!!!</translation>
    </message>
    <message>
        <source>Sync Data Failed!!!</source>
        <translation>Sync Data Failed!!!</translation>
    </message>
    <message>
        <source>System Mode</source>
        <translation>System Mode</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Sorry, the software can save %1 scenes!</source>
        <translation>Sorry, the software can save %1 scenes!</translation>
    </message>
    <message>
        <source>The video wall shown changed while the dialog was open; nothing was changed.</source>
        <translation>The video wall shown changed while the dialog was open; nothing was changed.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Delete Mode</translation>
    </message>
    <message>
        <source>Content!</source>
        <translation>Note: After deleting the scene mode, the mode will be lost!</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the software?</source>
        <translation>Are you sure to exit?</translation>
    </message>
    <message>
        <source>System Channel</source>
        <comment>left dock page</comment>
        <translation>Input Source</translation>
    </message>
    <message>
        <source>System Mode</source>
        <comment>left dock page</comment>
        <translation>Scene Management</translation>
    </message>
    <message>
        <source>Signal Preview</source>
        <comment>left dock page</comment>
        <translation>Signal Preview</translation>
    </message>
    <message>
        <source>Matrix Channel</source>
        <comment>left dock page</comment>
        <translation>External Matrix</translation>
    </message>
    <message>
        <source>Source Color</source>
        <translation>Source Color</translation>
    </message>
    <message>
        <source>The display-unit protocol file could not be read. It was kept as %1 and a new file with the factory protocols took its place.</source>
        <translation>The display-unit protocol file could not be read. It was kept as %1 and a new file with the factory protocols took its place.</translation>
    </message>
    <message>
        <source>The scene file %1 cannot be read. It is kept as it is, and these scenes are not saved until it is repaired or removed.</source>
        <translation>The scene file %1 cannot be read. It is kept as it is, and these scenes are not saved until it is repaired or removed.</translation>
    </message>
    <message>
        <source>The file %1 could not be read; it is kept as %2.</source>
        <translation>The file %1 could not be read; it is kept as %2.</translation>
    </message>
    <message>
        <source>Settings in the file %1 are out of range; the file as it was is kept as %2. In their place:</source>
        <translation>Settings in the file %1 are out of range; the file as it was is kept as %2. In their place:</translation>
    </message>
    <message>
        <source>%1: %2 is replaced by %3.</source>
        <translation>%1: %2 is replaced by %3.</translation>
    </message>
    <message>
        <source>Not imported to the machine, as they hold no data read from a processor: %1</source>
        <translation>Not imported to the machine, as they hold no data read from a processor: %1</translation>
    </message>
    <message>
        <source>The local port %1 is in use by another program: the network link cannot be opened.</source>
        <translation>The local port %1 is in use by another program: the network link cannot be opened.</translation>
    </message>
    <message>
        <source>The processor does not answer</source>
        <translation>The processor does not answer</translation>
    </message>
    <message>
        <source>Replies of the processor were lost: the picture of the device may be incomplete. Synchronise the data again.</source>
        <translation>Replies of the processor were lost: the picture of the device may be incomplete. Synchronise the data again.</translation>
    </message>
    <message>
        <source>Replies lost: the picture of the device may be incomplete</source>
        <translation>Replies lost: the picture of the device may be incomplete</translation>
    </message>
    <message>
        <source>The processor sends the display-unit commands to serial port %1 of this computer, which it cannot open. The port %2 is kept; choose the port in &quot;Screen Setting&quot;.</source>
        <translation>The processor sends the display-unit commands to serial port %1 of this computer, which it cannot open. The port %2 is kept; choose the port in &quot;Screen Setting&quot;.</translation>
    </message>
    <message>
        <source>%1 more ports it named cannot be opened on this computer either: %2.</source>
        <translation>%1 more ports it named cannot be opened on this computer either: %2.</translation>
    </message>
    <message>
        <source>This video wall has no open IP streaming input.</source>
        <translation>This video wall has no open IP streaming input.</translation>
    </message>
    <message>
        <source>Replies of the processor went missing while the wall was read, so the read is not taken. The wall is read again.</source>
        <translation>Replies of the processor went missing while the wall was read, so the read is not taken. The wall is read again.</translation>
    </message>
    <message>
        <source>Replies of the processor went missing while the wall was read, so the read is not taken. Read the wall again with LAN or its wall button.</source>
        <translation>Replies of the processor went missing while the wall was read, so the read is not taken. Read the wall again with LAN or its wall button.</translation>
    </message>
    <message>
        <source>These walls were not read from the processor; the backup holds them as this client has them, and an import does not send them: %1</source>
        <translation>These walls were not read from the processor; the backup holds them as this client has them, and an import does not send them: %1</translation>
    </message>
    <message>
        <source>Reading %1 from the processor: %2 of %3 answers so far. You may close this box and go on working; the read goes on.</source>
        <translation>Reading %1 from the processor: %2 of %3 answers so far. You may close this box and go on working; the read goes on.</translation>
    </message>
    <message>
        <source>Reading %1 from the processor: the read starts once the processor has given the answers it still owes. You may close this box and go on working; the read goes on.</source>
        <translation>Reading %1 from the processor: the read starts once the processor has given the answers it still owes. You may close this box and go on working; the read goes on.</translation>
    </message>
    <message>
        <source>The processor reported the link down: %1 was not read.</source>
        <translation>The processor reported the link down: %1 was not read.</translation>
    </message>
    <message>
        <source>The resolution &quot;%1&quot; names no size: nothing was sent.</source>
        <translation>The resolution &quot;%1&quot; names no size: nothing was sent.</translation>
    </message>
    <message>
        <source>The resolution %1 cannot be laid out on %2: it has screens but no columns to lay them out in. Nothing was sent.</source>
        <translation>The resolution %1 cannot be laid out on %2: it has screens but no columns to lay them out in. Nothing was sent.</translation>
    </message>
</context>
<context>
    <name>BackColorRGB</name>
    <message>
        <source>Form</source>
        <translation>Background Fill</translation>
    </message>
    <message>
        <source>底色设置</source>
        <translation>Background Fill</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
</context>
<context>
    <name>BoardInfoDialog</name>
    <message>
        <source>Input %1</source>
        <translation type="vanished">Input %1</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation type="vanished">Output %1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Card Information</translation>
    </message>
    <message>
        <source>板卡信息</source>
        <translation>Card Information</translation>
    </message>
    <message>
        <source>获取板卡信息</source>
        <translation>Get Card Information</translation>
    </message>
    <message>
        <source>获取DDC</source>
        <translation>Get DDC</translation>
    </message>
    <message>
        <source>接口示意图</source>
        <translation>Interface Schematic</translation>
    </message>
    <message>
        <source>输出板卡信息</source>
        <translation>Output Card Information</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>output:DDC read successfully</source>
        <translation>output:DDC read successfully</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>The processor&apos;s channel totals (%1) were refused: each must be 0 to %2. The channel buttons were not rebuilt.</source>
        <translation>The processor&apos;s channel totals (%1) were refused: each must be 0 to %2. The channel buttons were not rebuilt.</translation>
    </message>
    <message>
        <source>Output%1</source>
        <translation>Output%1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>BoundInput</name>
    <message>
        <source>No wall was chosen: nothing was written.</source>
        <translation>No wall was chosen: nothing was written.</translation>
    </message>
    <message>
        <source>%1 was not one of the processor&apos;s walls: nothing was written.</source>
        <translation>%1 was not one of the processor's walls: nothing was written.</translation>
    </message>
    <message>
        <source>%1 had no input %2: nothing was written.</source>
        <translation>%1 had no input %2: nothing was written.</translation>
    </message>
    <message>
        <source>This was opened for %1, but the processor was on %2: nothing was sent or written. Open it again on %1.</source>
        <translation>This was opened for %1, but the processor was on %2: nothing was sent or written. Open it again on %1.</translation>
    </message>
    <message>
        <source>The IP streaming assignments of %1 are not loaded: nothing was sent or written. Open it again on %1.</source>
        <translation>The IP streaming assignments of %1 are not loaded: nothing was sent or written. Open it again on %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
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
        <translation>Caution</translation>
    </message>
    <message numerus="yes">
        <source>This CBD window holds at most %n sub-window(s); close one before drawing another.</source>
        <translation>
            <numerusform>This CBD window holds at most %n sub-window; close it before drawing another.</numerusform>
            <numerusform>This CBD window holds at most %n sub-windows; close one before drawing another.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFGAddResolution</name>
    <message>
        <source>Form</source>
        <translation>Custom Resolution</translation>
    </message>
    <message>
        <source>分辨率设置</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>活动像素:</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>同步宽度:</source>
        <translation>Synchronize:</translation>
    </message>
    <message>
        <source>总像素:</source>
        <translation>TotalPixel:</translation>
    </message>
    <message>
        <source>极性:</source>
        <translation>Polarity:</translation>
    </message>
    <message>
        <source>行频:</source>
        <translation>LineFreq:</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>场频:</source>
        <translation>FieldFreq:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>When the vertical active pixel is greater than 1361, the maximum field frequency is 50!</source>
        <translation>When the vertical active pixel is greater than 1361, the maximum field frequency is 50!</translation>
    </message>
    <message>
        <source>Exceeded maximum pixel clock supported!</source>
        <translation>Exceeded maximum pixel clock supported!</translation>
    </message>
    <message>
        <source>The field frequency must be above 0!</source>
        <translation>The field frequency must be above 0!</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
</context>
<context>
    <name>CFGAdvancedSettings</name>
    <message>
        <source>Screen Control Setting</source>
        <translation>Screen Control Setting</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>COM Setting</source>
        <translation>COM Setting</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM Port:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>Sceen Protocol:</source>
        <translation>Screen Protocol:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Background Fill</source>
        <translation>Background Fill</translation>
    </message>
    <message>
        <source>Buzzer On</source>
        <translation>Buzzer On</translation>
    </message>
    <message>
        <source>Buzzer Off</source>
        <translation>Buzzer Off</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>Send Text</translation>
    </message>
    <message>
        <source>Send HEX Code</source>
        <translation>Send HEX Code</translation>
    </message>
    <message>
        <source>Command Interval(ms):</source>
        <translation>Command Interval(ms):</translation>
    </message>
    <message>
        <source>Custom Command</source>
        <translation>Custom Command</translation>
    </message>
    <message>
        <source>Screen Power On Command:</source>
        <translation>Screen Power On Command:</translation>
    </message>
    <message>
        <source>Screen Power Off Command:</source>
        <translation>Screen Power Off Command:</translation>
    </message>
    <message>
        <source>扩展1</source>
        <translation>Spare 1</translation>
    </message>
    <message>
        <source>扩展2</source>
        <translation>Spare 2</translation>
    </message>
    <message>
        <source>扩展3</source>
        <translation>Spare 3</translation>
    </message>
    <message>
        <source>扩展4</source>
        <translation>Spare 4</translation>
    </message>
    <message>
        <source>Protocol Add</source>
        <translation>Protocol Add</translation>
    </message>
    <message>
        <source>Protocol Name:</source>
        <translation>Protocol Name:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>A hexadecimal command may hold only the digits 0-9, a-f and blanks:
%1</source>
        <translation>A hexadecimal command may hold only the digits 0-9, a-f and blanks:
%1</translation>
    </message>
    <message>
        <source>A text command may not hold &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot; or control characters:
%1</source>
        <translation>A text command may not hold &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot; or control characters:
%1</translation>
    </message>
</context>
<context>
    <name>CFGBackPicture</name>
    <message>
        <source>Background Picture Upload</source>
        <translation>Background Picture Upload</translation>
    </message>
    <message>
        <source>VideoWall No. :</source>
        <translation>VideoWall No. :</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Machinie:</source>
        <translation>Machinie:</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Write Back Picture success!</source>
        <translation>Write Back Picture success!</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>Load Picture</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>The picture cannot be read: %1</translation>
    </message>
    <message>
        <source>The picture is shown on a second display, and this computer has only one.</source>
        <translation>The picture is shown on a second display, and this computer has only one.</translation>
    </message>
    <message>
        <source>Only Support Splice 1&amp;2!!!</source>
        <translation>Only Support Splice 1&amp;2!!!</translation>
    </message>
    <message>
        <source>Please connect by Network</source>
        <translation>Please connect by Network</translation>
    </message>
    <message>
        <source>The picture is empty: nothing to upload.</source>
        <translation>The picture is empty: nothing to upload.</translation>
    </message>
    <message>
        <source>Please restart the device!</source>
        <translation>Please restart the device!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Write error!Please write again!</source>
        <translation>Write error!Please write again!</translation>
    </message>
    <message>
        <source>The device did not answer the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>The device did not answer the upload: packets %1 to %2 of %3 were not written.</translation>
    </message>
    <message>
        <source>Communication disconnection: packets %1 to %2 of %3 were not written.</source>
        <translation>Communication disconnection: packets %1 to %2 of %3 were not written.</translation>
    </message>
    <message>
        <source>An upload is under way: wait until it ends.</source>
        <translation>An upload is under way: wait until it ends.</translation>
    </message>
    <message>
        <source>The picture has not been uploaded whole: upload it before loading it.</source>
        <translation>The picture has not been uploaded whole: upload it before loading it.</translation>
    </message>
    <message>
        <source>The window was closed during the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>The window was closed during the upload: packets %1 to %2 of %3 were not written.</translation>
    </message>
    <message>
        <source>The processor is erasing...</source>
        <translation>The processor is erasing...</translation>
    </message>
    <message>
        <source>Awaiting the last erase&apos;s answer...</source>
        <translation>Awaiting the last erase's answer...</translation>
    </message>
    <message>
        <source>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</source>
        <translation>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</translation>
    </message>
</context>
<context>
    <name>CFGBannerConfig</name>
    <message>
        <source>Text Overlap</source>
        <translation>Text Overlap</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Parameter</source>
        <translation>Text Parameter</translation>
    </message>
    <message>
        <source>Horizontal Start</source>
        <translation>Horizontal Start</translation>
    </message>
    <message>
        <source>Verical Start</source>
        <translation>Verical Start</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>Scroll Speed</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Text Setting</source>
        <translation>Text Setting</translation>
    </message>
    <message>
        <source>Position X:</source>
        <translation>Position X:</translation>
    </message>
    <message>
        <source>Position Y:</source>
        <translation>Position Y:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Background Color:</translation>
    </message>
    <message>
        <source>Transperent Background</source>
        <translation>Transperent Background</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Center Horizontal</source>
        <translation>Center Horizontal</translation>
    </message>
    <message>
        <source>Center Vertically</source>
        <translation>Center Vertically</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Change Color</translation>
    </message>
    <message>
        <source>VideoWall No.:</source>
        <translation>VideoWall No.:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Text On</source>
        <translation>Text On</translation>
    </message>
    <message>
        <source>Text Off</source>
        <translation>Text Off</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Write Banner success!</source>
        <translation>Write Banner success!</translation>
    </message>
    <message>
        <source>Please restart the device!</source>
        <translation>Please restart the device!</translation>
    </message>
    <message>
        <source>The picture is shown on a second display, and this computer has only one.</source>
        <translation>The picture is shown on a second display, and this computer has only one.</translation>
    </message>
    <message>
        <source>Display area width or height cannot be 0</source>
        <translation>Display area width or height cannot be 0</translation>
    </message>
    <message>
        <source>Only Support Splice 1&amp;2!!!</source>
        <translation>Only Support Splice 1&amp;2!!!</translation>
    </message>
    <message>
        <source>Please connect by Network</source>
        <translation>Please connect by Network</translation>
    </message>
    <message>
        <source>The picture is empty: nothing to upload.</source>
        <translation>The picture is empty: nothing to upload.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Write error!Please write again!</source>
        <translation>Write error!Please write again!</translation>
    </message>
    <message>
        <source>The device did not answer the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>The device did not answer the upload: packets %1 to %2 of %3 were not written.</translation>
    </message>
    <message>
        <source>Communication disconnection: packets %1 to %2 of %3 were not written.</source>
        <translation>Communication disconnection: packets %1 to %2 of %3 were not written.</translation>
    </message>
    <message>
        <source>An upload is under way: wait until it ends.</source>
        <translation>An upload is under way: wait until it ends.</translation>
    </message>
    <message>
        <source>The last upload did not finish: upload the banner again before applying it.</source>
        <translation>The last upload did not finish: upload the banner again before applying it.</translation>
    </message>
    <message>
        <source>The window was closed during the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>The window was closed during the upload: packets %1 to %2 of %3 were not written.</translation>
    </message>
    <message>
        <source>The processor is erasing...</source>
        <translation>The processor is erasing...</translation>
    </message>
    <message>
        <source>Awaiting the last erase&apos;s answer...</source>
        <translation>Awaiting the last erase's answer...</translation>
    </message>
    <message>
        <source>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</source>
        <translation>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</translation>
    </message>
</context>
<context>
    <name>CFGCirculatingModel</name>
    <message>
        <source>Form</source>
        <translation>Scene Cycle</translation>
    </message>
    <message>
        <source>场景循环</source>
        <translation>Scene Cycle</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>Splicing wall No.:</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>Current mode:</translation>
    </message>
    <message>
        <source>添加&gt;&gt;</source>
        <translation>Add&gt;&gt;</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>时间间隔(s)：</source>
        <translation>Interval(s):</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>CFGColorAdjust</name>
    <message>
        <source>Exit</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="vanished">Screen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Color Adjust</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>Color Adjust</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>VideoWall No. :</translation>
    </message>
    <message>
        <source>屏幕序号：</source>
        <translation>Screen No. :</translation>
    </message>
    <message>
        <source>亮暗平衡</source>
        <translation>The Balance Of Bright And Dark</translation>
    </message>
    <message>
        <source>亮平衡-红：</source>
        <translation>Bright - Red:</translation>
    </message>
    <message>
        <source>暗平衡-红：</source>
        <translation>Dark - Red:</translation>
    </message>
    <message>
        <source>亮平衡-绿：</source>
        <translation>Bright - Green:</translation>
    </message>
    <message>
        <source>暗平衡-绿：</source>
        <translation>Dark - Green:</translation>
    </message>
    <message>
        <source>亮平衡-蓝：</source>
        <translation>Bright - Blue:</translation>
    </message>
    <message>
        <source>暗平衡-蓝：</source>
        <translation>Dark - Blue:</translation>
    </message>
    <message>
        <source>亮暗平衡恢复</source>
        <translation>Recover Light/Dark Balance </translation>
    </message>
    <message>
        <source>亮度对比度</source>
        <translation>Luminance Contrast</translation>
    </message>
    <message>
        <source>亮度：</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>对比度：</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>饱和度：</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>亮度对比度恢复</source>
        <translation>Recover Brightness/Contrast</translation>
    </message>
    <message>
        <source>Screen </source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>Screen Wall </source>
        <translation>VideoWall-</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the balance of light and dark? Recovery of bright and dark balance, the original settings will be lost!!!</source>
        <translation>Are you sure to restore light and dark balance? Once you restore bright and dark balance, the original settings will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the brightness and contrast? Luminance contrast on the recovered, the original data will be lost!!!</source>
        <translation>Are you sure to restore Brightness/Contrast? Once you restore Brightness/Contrast, the original settings will be lost!!!</translation>
    </message>
    <message>
        <source>No screen is chosen: nothing was sent.</source>
        <translation>No screen is chosen: nothing was sent.</translation>
    </message>
</context>
<context>
    <name>CFGColorAdjust_Seq</name>
    <message>
        <source>颜色调整</source>
        <translation>Color Setting</translation>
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
        <translation>Common Functions</translation>
    </message>
    <message>
        <source>Brightness+</source>
        <translation>Brightness+</translation>
    </message>
    <message>
        <source>Brightness-</source>
        <translation>Brightness-</translation>
    </message>
    <message>
        <source>Contrast+</source>
        <translation>Contrast+</translation>
    </message>
    <message>
        <source>Contrast-</source>
        <translation>Contrast-</translation>
    </message>
    <message>
        <source>Position automatic adjustment</source>
        <translation>Position automatic adjustment</translation>
    </message>
    <message>
        <source>White balance adjustment</source>
        <translation>White balance adjustment</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>RGain+</source>
        <translation>RGain+</translation>
    </message>
    <message>
        <source>GGain+</source>
        <translation>GGain+</translation>
    </message>
    <message>
        <source>BGain+</source>
        <translation>BGain+</translation>
    </message>
    <message>
        <source>RGain-</source>
        <translation>RGain-</translation>
    </message>
    <message>
        <source>GGain-</source>
        <translation>GGain-</translation>
    </message>
    <message>
        <source>BGain-</source>
        <translation>BGain-</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>ROffset+</source>
        <translation>ROffset+</translation>
    </message>
    <message>
        <source>GOffset+</source>
        <translation>GOffset+</translation>
    </message>
    <message>
        <source>BOffset+</source>
        <translation>BOffset+</translation>
    </message>
    <message>
        <source>ROffset-</source>
        <translation>ROffset-</translation>
    </message>
    <message>
        <source>GOffset-</source>
        <translation>GOffset-</translation>
    </message>
    <message>
        <source>BOffset-</source>
        <translation>BOffset-</translation>
    </message>
    <message>
        <source>Automatic white balance adjustment</source>
        <translation>Automatic white balance adjustment</translation>
    </message>
    <message>
        <source>Motion compensation</source>
        <translation>Motion compensation</translation>
    </message>
    <message>
        <source>Motion compensation mode</source>
        <translation>Motion compensation mode</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Demo right</source>
        <translation>Demo right</translation>
    </message>
    <message>
        <source>Demo Middle</source>
        <translation>Demo Middle</translation>
    </message>
    <message>
        <source>Dome Left</source>
        <translation>Demo Left</translation>
    </message>
    <message>
        <source>Motion compensation intensity</source>
        <translation>Motion compensation intensity</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Throughfog</source>
        <translation>Throughfog</translation>
    </message>
    <message>
        <source>Demo mode switch</source>
        <translation>Demo mode switch</translation>
    </message>
    <message>
        <source>Automatic intensity switch</source>
        <translation>Automatic intensity switch</translation>
    </message>
    <message>
        <source>Strength through fog：</source>
        <translation>Strength through fog：</translation>
    </message>
</context>
<context>
    <name>CFGConfigOSD</name>
    <message>
        <source>Open</source>
        <translation type="vanished">Open</translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="vanished">Send</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Close</translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="vanished">Text</translation>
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
        <translation type="vanished">Background</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="vanished">Transparency</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation type="vanished">Font size</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Text Overlap</translation>
    </message>
    <message>
        <source>字符叠加</source>
        <translation>Text Overlap</translation>
    </message>
    <message>
        <source>叠加字符：</source>
        <translation>Overlap Text:</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>Text Pattern:</translation>
    </message>
    <message>
        <source>背景色：</source>
        <translation>Background Color:</translation>
    </message>
    <message>
        <source>透明度：</source>
        <translation>Transparency:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Text Size:</translation>
    </message>
    <message>
        <source>字体颜色：</source>
        <translation>Text Color:</translation>
    </message>
    <message>
        <source>字体调色板</source>
        <translation>Color Plate</translation>
    </message>
    <message>
        <source>字符位置</source>
        <translation>Text Position</translation>
    </message>
    <message>
        <source>水平起始：</source>
        <translation>Horizontal Start:</translation>
    </message>
    <message>
        <source>垂直起始：</source>
        <translation>Vertical Start:</translation>
    </message>
    <message>
        <source>步长：</source>
        <translation>Step :</translation>
    </message>
    <message>
        <source>X-起始：</source>
        <translation>X-Start</translation>
    </message>
    <message>
        <source>1920</source>
        <translation type="obsolete">1920</translation>
    </message>
    <message>
        <source>Y-起始：</source>
        <translation>Y-Start</translation>
    </message>
    <message>
        <source>1080</source>
        <translation type="obsolete">1080</translation>
    </message>
    <message>
        <source>  红色：</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>255</source>
        <translation type="obsolete">255</translation>
    </message>
    <message>
        <source>  绿色：</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>  蓝色：</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>打开标注</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>关闭标注</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Close Trans</source>
        <translation>Close Trans</translation>
    </message>
    <message>
        <source>Low Trans</source>
        <translation>Low Trans</translation>
    </message>
    <message>
        <source>Middle Trans</source>
        <translation>Middle Trans</translation>
    </message>
    <message>
        <source>High Trans</source>
        <translation>High Trans</translation>
    </message>
    <message>
        <source>All Trans</source>
        <translation>All Trans</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Big</translation>
    </message>
</context>
<context>
    <name>CFGConnection</name>
    <message>
        <source>Form</source>
        <translation>Connect to Videowall controller</translation>
    </message>
    <message>
        <source>连接控制器</source>
        <translation>Connect to Videowall controller</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>COM口：</source>
        <translation>COM Port:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>间隔(ms)：</source>
        <translation>Interval(ms):</translation>
    </message>
    <message>
        <source>延时(ms)：</source>
        <translation>Delay(ms):</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>IP Port:</translation>
    </message>
    <message>
        <source>网卡选择：</source>
        <translation>NetCard:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>子网掩码：</source>
        <translation>SubnetMask:</translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>确定修改</source>
        <translation>Modify</translation>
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
        <translation>Controller in the same LAN</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Parameters changed successfully, reconnect the machine!!!</source>
        <translation>Parameters changed successfully, reconnect the machine!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the serial parameters? After modification, the original parameters will be lost!!!</source>
        <translation>Are you sure to change the serial port parameters? After change, the original parameters will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the network parameters? After modification, the original parameters will be lost!!!</source>
        <translation>Are you sure to change the network parameters? After change, the original parameters will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to change the network card?</source>
        <translation>Are you sure you want to change the network card?</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>Successfully modified!</translation>
    </message>
    <message>
        <source>Please check baudrate!</source>
        <translation>Please check baudrate!</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>Please enter a valid IP address!</translation>
    </message>
    <message>
        <source>Connection failed, please check device status and network communication!</source>
        <translation>Connection failed, please check device status and network communication!</translation>
    </message>
    <message>
        <source>No processor is connected: only the link address was changed.</source>
        <translation>No processor is connected: only the link address was changed.</translation>
    </message>
</context>
<context>
    <name>CFGCreationMode</name>
    <message>
        <source>Form</source>
        <translation>New Create</translation>
    </message>
    <message>
        <source>新建模式</source>
        <translation>Initial Mode</translation>
    </message>
    <message>
        <source>Screen Wall</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>单屏</source>
        <translation>Single screen</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>屏幕配置</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>单屏显示</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>左右分割</source>
        <translation>L-R-Dual</translation>
    </message>
    <message>
        <source>上下分割</source>
        <translation>U-D Dual</translation>
    </message>
    <message>
        <source>四分割</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>FOUR SPLIT</source>
        <translation>2x2 SPLIT</translation>
    </message>
    <message>
        <source>Screen </source>
        <translation>Screen </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>SINGLE</translation>
    </message>
    <message>
        <source>LEFT AND RIGHT</source>
        <translation>LEFT AND RIGHT</translation>
    </message>
    <message>
        <source>UP AND DOWN</source>
        <translation>UP AND DOWN</translation>
    </message>
    <message>
        <source>DISPLAY SATATE:</source>
        <translation>DISPLAY SATATE:</translation>
    </message>
    <message>
        <source>STANDARD-&gt;</source>
        <translation>STANDARD-&gt;</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>CUSTOM</translation>
    </message>
</context>
<context>
    <name>CFGDeviceMap</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>接口示意图</source>
        <translation>Interface Schematic</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Output%1</source>
        <translation>Output%1</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CFGFusionConfig</name>
    <message>
        <source>Form</source>
        <translation>Edge Blend Zone Setting</translation>
    </message>
    <message>
        <source>融合带设置</source>
        <translation>Edge Blend Zone Setting</translation>
    </message>
    <message>
        <source>融合带宽度设置</source>
        <translation>Edge Blend Zone Width Setting</translation>
    </message>
    <message>
        <source>序号：</source>
        <translation>No. :</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>水平方向：</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>垂直方向：</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>The wall of these seams was not among the processor&apos;s walls: nothing was sent.</source>
        <translation>The wall of these seams was not among the processor's walls: nothing was sent.</translation>
    </message>
    <message>
        <source>The wall of these seams was laid out again with other screens since this opened: nothing was sent.</source>
        <translation>The wall of these seams was laid out again with other screens since this opened: nothing was sent.</translation>
    </message>
</context>
<context>
    <name>CFGFusionSeq</name>
    <message>
        <source>Exit</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Edge Blend Zone Setting</translation>
    </message>
    <message>
        <source>融合带设置</source>
        <translation>Edge Blend Zone Setting</translation>
    </message>
    <message>
        <source>融合设置</source>
        <translation>Blend Setting</translation>
    </message>
    <message>
        <source>分辨率： </source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>起始通道(ID)： </source>
        <translation>Start Channel:</translation>
    </message>
    <message>
        <source>多通道</source>
        <translation>Multi-Channel</translation>
    </message>
    <message>
        <source>水平合成</source>
        <translation>Horizontal Synthesis</translation>
    </message>
    <message>
        <source>垂直合成</source>
        <translation>Vertical Synthesis</translation>
    </message>
    <message>
        <source>被动立体</source>
        <translation>Passive Stereo</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>底图</source>
        <translation>Back Picture</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>融合带宽：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>融合带高：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>宽度重置</source>
        <translation>Width Reset</translation>
    </message>
    <message>
        <source>高度重置</source>
        <translation>Height Reset</translation>
    </message>
    <message>
        <source>修改输出</source>
        <translation>Alter Output</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Data will be reset, Sure to continue?</source>
        <translation>Data will be reset, sure to continue?</translation>
    </message>
    <message>
        <source>Data will be over write, Sure to continue?</source>
        <translation>Data will be overwritten, sure to continue?</translation>
    </message>
</context>
<context>
    <name>CFGInputChannel</name>
    <message>
        <source>Create</source>
        <translation type="vanished">Create</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="vanished">Confirm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Input Source Config</translation>
    </message>
    <message>
        <source>输入信号配置</source>
        <translation>Input Source Setting</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>基本参数设置</source>
        <translation>Parameters Setting</translation>
    </message>
    <message>
        <source>设备信源：</source>
        <translation>Device Source:</translation>
    </message>
    <message>
        <source>信源组号：</source>
        <translation>Source Group No.:</translation>
    </message>
    <message>
        <source>创 建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>通道号：</source>
        <translation>Channel No.:</translation>
    </message>
    <message>
        <source>板卡ID：</source>
        <translation>Card ID:</translation>
    </message>
    <message>
        <source>机器ID：</source>
        <translation>Machine ID:</translation>
    </message>
    <message>
        <source>板卡类型：</source>
        <translation>Card Type:</translation>
    </message>
    <message>
        <source>信源类型：</source>
        <translation>Source Type:</translation>
    </message>
    <message>
        <source>通道状态：</source>
        <translation>Channel Status:</translation>
    </message>
    <message>
        <source>打开通道</source>
        <translation>Open Channel</translation>
    </message>
    <message>
        <source>通道分组</source>
        <translation>Channel Group</translation>
    </message>
    <message>
        <source>起始通道：</source>
        <translation>Start Channel:</translation>
    </message>
    <message>
        <source>终止通道：</source>
        <translation>End Channel:</translation>
    </message>
    <message>
        <source>通道名：</source>
        <translation>Channel Name:</translation>
    </message>
    <message>
        <source>环接状态：</source>
        <translation>Looping status:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>环接通道：</source>
        <translation>Looping channels:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure you want to change the input card information of the machine? Changes to the original configuration will be lost!!!</source>
        <translation>Are you sure to change the input Card setting? After change,the original setting will be lost!!!</translation>
    </message>
    <message>
        <source>You to confirm the input board configuration to change machine? To confirm the changes, the original configuration will be lost!!!</source>
        <translation>Are you sure to change input card configuration? After change, the original configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel configuration? Cancel the configuration software, the current configuration will be lost!!!</source>
        <translation>Are you sure to cancel configuration? After cancel, the current configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>BoardID</source>
        <translation>Card ID</translation>
    </message>
    <message>
        <source>MachineID</source>
        <translation>Machine ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Card Type</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>winSize</source>
        <translation>Win Size</translation>
    </message>
    <message>
        <source>conSize</source>
        <translation>Con Size</translation>
    </message>
    <message>
        <source>inputPixel</source>
        <translation>Input Pixel</translation>
    </message>
    <message>
        <source>outputPixel</source>
        <translation>Output Pixel</translation>
    </message>
    <message>
        <source>inputVfreq;</source>
        <translation>Input Vfreq</translation>
    </message>
    <message>
        <source>outputVfreq</source>
        <translation>Output Vfreq</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
</context>
<context>
    <name>CFGLEDSyncLock</name>
    <message>
        <source>Form</source>
        <translation>Sync Lock</translation>
    </message>
    <message>
        <source>同步锁定</source>
        <translation>Sync Lock</translation>
    </message>
    <message>
        <source>锁定设置</source>
        <translation>Lock Settings</translation>
    </message>
    <message>
        <source>锁定行</source>
        <translation>Lock Line</translation>
    </message>
    <message>
        <source>单次式触发</source>
        <translation>Single Trigger</translation>
    </message>
    <message>
        <source>窗口模式</source>
        <translation>Window Mode</translation>
    </message>
    <message>
        <source>外部同步</source>
        <translation>External Sync</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay：</translation>
    </message>
    <message>
        <source>不锁定</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>同步微调</source>
        <translation>Synchronous Fine-tuning</translation>
    </message>
    <message>
        <source>模式1</source>
        <translation>Model description 1</translation>
    </message>
    <message>
        <source>模式2</source>
        <translation>Model description 2</translation>
    </message>
    <message>
        <source>行微调：</source>
        <translation>Line Trim:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Determine</translation>
    </message>
    <message>
        <source>场微调：</source>
        <translation>Field Trim:</translation>
    </message>
    <message>
        <source>刷新率：</source>
        <translation>Refresh:</translation>
    </message>
</context>
<context>
    <name>CFGMatrixConfig</name>
    <message>
        <source>Matrix settings</source>
        <translation>Matrix settings</translation>
    </message>
    <message>
        <source>COM Setting</source>
        <translation>COM Setting</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM Port:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>Customer Matrix</source>
        <translation>Customer Matrix</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>VGA Agreement</source>
        <translation>VGA Agreement</translation>
    </message>
    <message>
        <source>Delay：</source>
        <translation>Delay：</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>Machine ID:</translation>
    </message>
    <message>
        <source>HDMI matrix</source>
        <translation>HDMI matrix</translation>
    </message>
    <message>
        <source>Video Agreement</source>
        <translation>Video Agreement</translation>
    </message>
    <message>
        <source>Scene deposit transfer bindings</source>
        <translation>Scene deposit transfer bindings</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Determine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>DET matrix</source>
        <translation>DET matrix</translation>
    </message>
    <message>
        <source>ISISO </source>
        <translation>ISISO </translation>
    </message>
    <message>
        <source>VASN matrix</source>
        <translation>VASN matrix</translation>
    </message>
    <message>
        <source>TMX Agreement</source>
        <translation>TMX Agreement</translation>
    </message>
    <message>
        <source>CREATOR_VGA Agreement</source>
        <translation>CREATOR_VGA Agreement</translation>
    </message>
    <message>
        <source>CROSSPOINT Agreement</source>
        <translation>CROSSPOINT Agreement</translation>
    </message>
    <message>
        <source>BR Agreement</source>
        <translation>BR Agreement</translation>
    </message>
    <message>
        <source>HHC Agreement</source>
        <translation>HHC Agreement</translation>
    </message>
    <message>
        <source>JC Agreement</source>
        <translation>JC Agreement</translation>
    </message>
    <message>
        <source>ITAV Agreement</source>
        <translation>ITAV Agreement</translation>
    </message>
    <message>
        <source>HKV Agreement</source>
        <translation>HKV Agreement</translation>
    </message>
    <message>
        <source>Velmorin Agreement</source>
        <translation>Velmorin Agreement</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Vinet matrix</source>
        <translation>Vinet matrix</translation>
    </message>
    <message>
        <source>TMX matrix</source>
        <translation>TMX matrix</translation>
    </message>
    <message>
        <source>CREATOR_AV matrix</source>
        <translation>CREATOR_AV matrix</translation>
    </message>
    <message>
        <source>CROSSPOINT matrix</source>
        <translation>CROSSPOINT matrix</translation>
    </message>
    <message>
        <source>BR matrix</source>
        <translation>BR matrix</translation>
    </message>
    <message>
        <source>TC8800 matrix</source>
        <translation>TC8800 matrix</translation>
    </message>
    <message>
        <source>HHC matrix</source>
        <translation>HHC matrix</translation>
    </message>
    <message>
        <source>JC matrix</source>
        <translation>JC matrix</translation>
    </message>
    <message>
        <source>ITAV matrix</source>
        <translation>ITAV matrix</translation>
    </message>
    <message>
        <source>HKV matrix</source>
        <translation>HKV matrix</translation>
    </message>
    <message>
        <source>Eric matrix</source>
        <translation>Eric matrix</translation>
    </message>
</context>
<context>
    <name>CFGModifyMode</name>
    <message>
        <source>场景管理</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>Video Wall No.:</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>Name：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Delete Mode</translation>
    </message>
    <message>
        <source>Note: After deleting the scene mode, the mode will be lost!</source>
        <translation>Note: After deleting the scene mode, the mode will be lost!</translation>
    </message>
    <message>
        <source>Note: After emptying scene modes, all modes will be lost!</source>
        <translation>Note: After emptying scene modes, all modes will be lost!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>background-color:transparent;</source>
        <translation>background-color:transparent;</translation>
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
        <translation>The check-in signal content to crawl</translation>
    </message>
    <message>
        <source>X Start:</source>
        <translation>X Start:</translation>
    </message>
    <message>
        <source>Y Start:</source>
        <translation>Y Start:</translation>
    </message>
    <message>
        <source>X End：</source>
        <translation>X End：</translation>
    </message>
    <message>
        <source>Y End：</source>
        <translation>Y End：</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Set up</translation>
    </message>
</context>
<context>
    <name>CFGOnvifConfig</name>
    <message>
        <source>IP Streaming Setting</source>
        <translation>IP Streaming Setting</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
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
        <translation>Update All</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>SelectAll</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>Select None</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Search IP</source>
        <translation>Search IP</translation>
    </message>
    <message>
        <source>Clear IP</source>
        <translation>Clear IP</translation>
    </message>
    <message>
        <source>Batch Add</source>
        <translation>Batch Add</translation>
    </message>
    <message>
        <source>Start IP</source>
        <translation>Start IP</translation>
    </message>
    <message>
        <source>End IP</source>
        <translation>End IP</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>MainStream</translation>
    </message>
    <message>
        <source>SubStream</source>
        <translation>SubStream</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>NO.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>IP Streaming URL</source>
        <translation>IP Streaming URL</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Video acquisition failed.Please confirm that your username and password are correct!</source>
        <translation>Video acquisition failed.Please confirm that your username and password are correct!</translation>
    </message>
    <message>
        <source>Video acquisition failed. The camera is not reachable: please check its address and the network.</source>
        <translation>Video acquisition failed. The camera is not reachable: please check its address and the network.</translation>
    </message>
    <message>
        <source>Video acquisition failed. The camera answered with an error and gave no stream address.</source>
        <translation>Video acquisition failed. The camera answered with an error and gave no stream address.</translation>
    </message>
    <message>
        <source>User name, password and suffix must not contain blanks.</source>
        <translation>User name, password and suffix must not contain blanks.</translation>
    </message>
    <message>
        <source>Start IP and End IP must be IPv4 addresses.</source>
        <translation>Start IP and End IP must be IPv4 addresses.</translation>
    </message>
    <message>
        <source>Some lines of the camera list %1 cannot be read and are left out; the file is kept as %2.</source>
        <translation>Some lines of the camera list %1 cannot be read and are left out; the file is kept as %2.</translation>
    </message>
    <message>
        <source>IP Streaming Inputs</source>
        <translation>IP Streaming Inputs</translation>
    </message>
    <message>
        <source>IP Streaming Address</source>
        <translation>IP Streaming Address</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Group-1</source>
        <translation>Group-1</translation>
    </message>
    <message>
        <source>Camera-</source>
        <translation>Camera-</translation>
    </message>
</context>
<context>
    <name>CFGOnvifWait</name>
    <message>
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Searching for devices,Plase wait</source>
        <translation>Searching for devices,Plase wait</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Searching...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifying...</translation>
    </message>
</context>
<context>
    <name>CFGOutputChannel</name>
    <message>
        <source>Create</source>
        <translation type="vanished">Create</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>The Output Signal List</translation>
    </message>
    <message>
        <source>输出信号信息列表</source>
        <translation>The Output Signal List</translation>
    </message>
</context>
<context>
    <name>CFGOutputConfig</name>
    <message>
        <source>Exit</source>
        <translation type="vanished">Exit</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Controller Setting</translation>
    </message>
    <message>
        <source>控制器配置</source>
        <translation>Video Wall Setting</translation>
    </message>
    <message>
        <source>拼接</source>
        <translation>VideoWall</translation>
    </message>
    <message>
        <source>机器型号</source>
        <translation>Machine Type</translation>
    </message>
    <message>
        <source>拼接数目</source>
        <translation>Video Number</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>拼接类型</source>
        <translation>Vedio Wall Type</translation>
    </message>
    <message>
        <source>融合</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>LED</source>
        <translation>LED</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Feature Selection</translation>
    </message>
    <message>
        <source>自动保存模式</source>
        <translation>Auto Save Mode</translation>
    </message>
    <message>
        <source>屏幕分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>分辨率：</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>拼接组合方式</source>
        <translation>Protocol Type</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>起始通道：</source>
        <translation>Start Channel:</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>单屏显示：</source>
        <translation>Single Display :</translation>
    </message>
    <message>
        <source>最多叠加两个窗口</source>
        <translation>Max 2 Windows</translation>
    </message>
    <message>
        <source>最多叠加四个窗口</source>
        <translation>Max 4 Windows</translation>
    </message>
    <message>
        <source>底图：</source>
        <translation>BackPic</translation>
    </message>
    <message>
        <source>无</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>四窗口区域配置</source>
        <translation>Four Window Area Configuration</translation>
    </message>
    <message>
        <source>修改MCU</source>
        <translation>Modify MCU</translation>
    </message>
    <message>
        <source>板卡配置</source>
        <translation>Card Setting</translation>
    </message>
    <message>
        <source>拖动配置</source>
        <translation>Drag configuration</translation>
    </message>
    <message>
        <source>自动配置</source>
        <translation>Auto Configuration</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic Setting</translation>
    </message>
    <message>
        <source>板卡ID：</source>
        <translation>Card ID:</translation>
    </message>
    <message>
        <source>机器码：</source>
        <translation>Machine ID:</translation>
    </message>
    <message>
        <source>窗口层次</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>输入口一</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>输出口四</source>
        <translation>Output 4</translation>
    </message>
    <message>
        <source>输入口二</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>输出口三</source>
        <translation>Output 3</translation>
    </message>
    <message>
        <source>输入口三</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>输出口二</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>输入口四</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>输出口一</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>信号通道配置</source>
        <translation>Signal Channel Setting</translation>
    </message>
    <message>
        <source>输入通道一：</source>
        <translation>Input 1:</translation>
    </message>
    <message>
        <source>输入通道二：</source>
        <translation>Input 2:</translation>
    </message>
    <message>
        <source>输入通道三：</source>
        <translation>Input 3:</translation>
    </message>
    <message>
        <source>输入通道四：</source>
        <translation>Input 4:</translation>
    </message>
    <message>
        <source>屏幕坐标设置</source>
        <translation>Screen Coordinate Setting</translation>
    </message>
    <message>
        <source>自动计算：</source>
        <translation>Auto Calculate：</translation>
    </message>
    <message>
        <source>水平起始：</source>
        <translation>Horizontal Start:</translation>
    </message>
    <message>
        <source>垂直起始：</source>
        <translation>Vertical Start:</translation>
    </message>
    <message>
        <source>屏幕宽度：</source>
        <translation>Screen Width:</translation>
    </message>
    <message>
        <source>屏幕高度：</source>
        <translation>Screen Height:</translation>
    </message>
    <message>
        <source>&lt;&lt;返回</source>
        <translation>&lt;&lt;Return</translation>
    </message>
    <message>
        <source>值机</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>外置矩阵</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>VideoWall</source>
        <translation>VideoWall</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the configuration of the machine? After modification the machine&apos;s configuration will be lost!!!</source>
        <translation>Are you sure to change the configuration of the machine? If you continue, the original configuration will be lost!!!</translation>
    </message>
    <message>
        <source>The initial number of channels should correspond to the maximum number of windows!!!</source>
        <translation>The initial number of channels should correspond to the maximum number of windows!!!</translation>
    </message>
    <message>
        <source>Please select resolution!!!</source>
        <translation>Please select resolution!!!</translation>
    </message>
    <message>
        <source>A video wall has at most 144 screens!!!</source>
        <translation>A video wall has at most 144 screens!!!</translation>
    </message>
    <message>
        <source>The screens would need output boards beyond the last board (144)!!!</source>
        <translation>The screens would need output boards beyond the last board (144)!!!</translation>
    </message>
    <message>
        <source>The machine type has no background picture or banner channel for this video wall!!!</source>
        <translation>The machine type has no background picture or banner channel for this video wall!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the big screen configuration? Created the original configuration will be lost!!!</source>
        <translation>Are you sure to recreate VideoWall configuration? If you continue, the original configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Changing the number of video walls rebuilds every wall, input and output with its default settings. Continue?</source>
        <translation>Changing the number of video walls rebuilds every wall, input and output with its default settings. Continue?</translation>
    </message>
    <message>
        <source>    行数：</source>
        <translation>Row:</translation>
    </message>
    <message>
        <source>    列数：</source>
        <translation>Column:</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameter Setting</translation>
    </message>
    <message>
        <source>值机名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>值机名称</source>
        <translation>Monitoring Name</translation>
    </message>
    <message>
        <source>板卡类型：</source>
        <translation>Card Type:</translation>
    </message>
    <message>
        <source>输出信源：</source>
        <translation>Output Source:</translation>
    </message>
    <message>
        <source>窗口一：</source>
        <translation>Window1:</translation>
    </message>
    <message>
        <source>in 1</source>
        <translation>in 1</translation>
    </message>
    <message>
        <source>窗口二：</source>
        <translation>Window2:</translation>
    </message>
    <message>
        <source>in 2</source>
        <translation>in 2</translation>
    </message>
    <message>
        <source>窗口三：</source>
        <translation>Window3:</translation>
    </message>
    <message>
        <source>in 3</source>
        <translation>in 3</translation>
    </message>
    <message>
        <source>窗口四：</source>
        <translation>Window4:</translation>
    </message>
    <message>
        <source>in 4</source>
        <translation>in 4</translation>
    </message>
    <message>
        <source>输出口：</source>
        <translation>Output Port:</translation>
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
        <translation>Split Mode:</translation>
    </message>
    <message>
        <source>输入通道：</source>
        <translation>Input Channel:</translation>
    </message>
    <message>
        <source>矩阵配置</source>
        <translation>Config Matrix</translation>
    </message>
    <message>
        <source>输出名称：</source>
        <translation>Output Name:</translation>
    </message>
    <message>
        <source>输出名称</source>
        <translation>Output Name</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the Monitor configuration? After the completion of the original creation of configuration information will be lost!!!</source>
        <translation>Are you sure change monitoring configuration? If you continue, the original configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the matrix configuration? After the completion of the original creation of configuration information will be lost!!!</source>
        <translation>Are you sure to recreate the matrix configuration? If you continue,the original configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the Monitor of the configuration? After editing the original configuration information will be lost!!!</source>
        <translation>Are you sure you to change monitoring configuration? If you continue, the configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the matrix configuration? After editing the original configuration information will be lost!!!</source>
        <translation>Are you sure change matrix configuration? If you continue, the original configuration will be lost!!!</translation>
    </message>
    <message>
        <source>Screen %1 has no window level ticked! Tick at least one level on the card page; nothing was sent.</source>
        <translation>Screen %1 has no window level ticked! Tick at least one level on the card page; nothing was sent.</translation>
    </message>
    <message>
        <source>The processor has not switched to %1 yet; nothing was sent. Wait until the wall list shows the wall the processor is on, then try again.</source>
        <translation>The processor has not switched to %1 yet; nothing was sent. Wait until the wall list shows the wall the processor is on, then try again.</translation>
    </message>
    <message>
        <source>The processor did not switch to %1; it stays on %2.</source>
        <translation>The processor did not switch to %1; it stays on %2.</translation>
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
        <translation>Scene Call</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CFGResolution</name>
    <message>
        <source>Form</source>
        <translation>Custom Resolution</translation>
    </message>
    <message>
        <source>分辨率设置</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>ADD</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>PixelType</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>PixelRef</source>
        <translation>Refresh Rate</translation>
    </message>
    <message>
        <source>PixelCMD</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>A video wall or an output uses this resolution; choose another one for it first!</source>
        <translation>A video wall or an output uses this resolution; choose another one for it first!</translation>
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
        <translation>Screen Display Settings</translation>
    </message>
    <message>
        <source>Screen-1</source>
        <translation>Screen-1</translation>
    </message>
    <message>
        <source>Signal mark -1</source>
        <translation>Signal mark -1</translation>
    </message>
    <message>
        <source>Signal mark -2</source>
        <translation>Signal mark -2</translation>
    </message>
    <message>
        <source>Signal mark -3</source>
        <translation>Signal mark -3</translation>
    </message>
    <message>
        <source>Signal mark -4</source>
        <translation>Signal mark -4</translation>
    </message>
    <message>
        <source>Signal mark -5</source>
        <translation>Signal mark -5</translation>
    </message>
    <message>
        <source>Signal mark -6</source>
        <translation>Signal mark -6</translation>
    </message>
    <message>
        <source>Signal mark -7</source>
        <translation>Signal mark -7</translation>
    </message>
    <message>
        <source>Signal mark -8</source>
        <translation>Signal mark -8</translation>
    </message>
    <message>
        <source>Signal mark -9</source>
        <translation>Signal mark -9</translation>
    </message>
    <message>
        <source>Signal mark -10</source>
        <translation>Signal mark -10</translation>
    </message>
    <message>
        <source>Signal mark -11</source>
        <translation>Signal mark -11</translation>
    </message>
    <message>
        <source>Signal mark -12</source>
        <translation>Signal mark -12</translation>
    </message>
    <message>
        <source>Signal mark -13</source>
        <translation>Signal mark -13</translation>
    </message>
    <message>
        <source>Signal mark -14</source>
        <translation>Signal mark -14</translation>
    </message>
    <message>
        <source>Signal mark -15</source>
        <translation>Signal mark -15</translation>
    </message>
    <message>
        <source>Signal mark -16</source>
        <translation>Signal mark -16</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>Control screen selection</source>
        <translation>Control screen selection</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>Output1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>Output2</translation>
    </message>
    <message>
        <source>Output3</source>
        <translation>Output3</translation>
    </message>
    <message>
        <source>Output4</source>
        <translation>Output4</translation>
    </message>
    <message>
        <source>Text marker</source>
        <translation>Text marker</translation>
    </message>
    <message>
        <source>Label name:</source>
        <translation>Label name:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Text Position</source>
        <translation>Text Position</translation>
    </message>
    <message>
        <source>Interception X Start:</source>
        <translation>Interception X Start:</translation>
    </message>
    <message>
        <source>Interception Y Start:</source>
        <translation>Interception Y Start:</translation>
    </message>
    <message>
        <source>Display X Start:</source>
        <translation>Display X Start:</translation>
    </message>
    <message>
        <source>Display Y Start:</source>
        <translation>Display Y Start:</translation>
    </message>
    <message>
        <source>Screen painting line</source>
        <translation>Screen painting line</translation>
    </message>
    <message>
        <source>Line Name:</source>
        <translation>Line Name:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>X Start:</source>
        <translation>X Start:</translation>
    </message>
    <message>
        <source>Y Start:</source>
        <translation>Y Start:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>Empty lines</translation>
    </message>
    <message>
        <source>Empty marker</source>
        <translation>Empty marker</translation>
    </message>
    <message>
        <source>Line-</source>
        <translation>Line-</translation>
    </message>
    <message>
        <source>Character-</source>
        <translation>Character-</translation>
    </message>
    <message>
        <source>Screen-</source>
        <translation>Screen-</translation>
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
        <translation>Screen control</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancel All</translation>
    </message>
    <message>
        <source>Spare Use 1</source>
        <translation>Spare Use 1</translation>
    </message>
    <message>
        <source>Spare Use 2</source>
        <translation>Spare Use 2</translation>
    </message>
    <message>
        <source>Spare Use 3</source>
        <translation>Spare Use 3</translation>
    </message>
    <message>
        <source>Spare Use 4</source>
        <translation>Spare Use 4</translation>
    </message>
    <message>
        <source>screen</source>
        <translation>screen</translation>
    </message>
</context>
<context>
    <name>CFGShield</name>
    <message>
        <source>Vertical</source>
        <translation type="vanished">Vertical</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Edge Shield</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>Bezel Compensation</translation>
    </message>
    <message>
        <source>水平方向：</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>垂直方向：</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>CFGSoftAbout</name>
    <message>
        <source>Form</source>
        <translation>About App Project</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>Copyright. All rights reserved.</translation>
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
        <translation>Function Selection</translation>
    </message>
    <message>
        <source>软件功能选择</source>
        <translation>Function Selection</translation>
    </message>
    <message>
        <source>拼接数目:</source>
        <translation>Quantity：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name：</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>Status：</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>软件标题:</source>
        <translation>app title:</translation>
    </message>
    <message>
        <source>MCU控制</source>
        <translation>MCU control</translation>
    </message>
    <message>
        <source>集控控制</source>
        <translation>Centralized control</translation>
    </message>
    <message>
        <source>CBD和拼接墙通道共享</source>
        <translation>CBD and videowall channels share</translation>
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
        <translation>Splicing multiple devices</translation>
    </message>
    <message>
        <source>流媒体</source>
        <translation>IP Streaming</translation>
    </message>
    <message>
        <source>切换特效</source>
        <translation>Switching effects</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>--&gt;  板卡数目：</source>
        <translation> --&gt;  number：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Restart to complete the set! Now restart it?</source>
        <translation>Restart to complete the set! Now restart it?</translation>
    </message>
    <message>
        <source>全功能</source>
        <translation>Full Function</translation>
    </message>
</context>
<context>
    <name>CFGSourceColor</name>
    <message>
        <source>Form</source>
        <translation>Color Adjust</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>Color Adjust</translation>
    </message>
    <message>
        <source>亮度对比度</source>
        <translation>Luminance Contrast</translation>
    </message>
    <message>
        <source>亮度：</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>对比度：</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>饱和度：</source>
        <translation>Saturation:</translation>
    </message>
    <message>
        <source>亮度对比度恢复</source>
        <translation>Balance Recovery</translation>
    </message>
    <message>
        <source>亮暗平衡</source>
        <translation>The Balance Of Bright And Dark</translation>
    </message>
    <message>
        <source>亮平衡-红：</source>
        <translation>Bright - Red:</translation>
    </message>
    <message>
        <source>暗平衡-红：</source>
        <translation>Dark - Red:</translation>
    </message>
    <message>
        <source>亮平衡-绿：</source>
        <translation>Bright - Green:</translation>
    </message>
    <message>
        <source>暗平衡-绿：</source>
        <translation>Dark - Green:</translation>
    </message>
    <message>
        <source>亮平衡-蓝：</source>
        <translation>Bright - Blue:</translation>
    </message>
    <message>
        <source>暗平衡-蓝：</source>
        <translation>Dark - Blue:</translation>
    </message>
    <message>
        <source>亮暗平衡恢复</source>
        <translation>Balance Recovery</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the brightness and contrast? Luminance contrast on the recovered, the original data will be lost!!!</source>
        <translation>Are you sure to restore Brightness/Contrast? Once you restore Brightness/Contrast, the original settings will be lost!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the balance of light and dark? Recovery of bright and dark balance, the original settings will be lost!!!</source>
        <translation>Are you sure to restore light and dark balance? Once you restore bright and dark balance, the original settings will be lost!!!</translation>
    </message>
</context>
<context>
    <name>CFGSoureSize</name>
    <message>
        <source>Window top</source>
        <translation type="vanished">Window top</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation type="vanished">Window right</translation>
    </message>
    <message>
        <source>Window bottom</source>
        <translation type="vanished">Window bottom</translation>
    </message>
    <message>
        <source>Content left</source>
        <translation type="vanished">Content left</translation>
    </message>
    <message>
        <source>Content top</source>
        <translation type="vanished">Content top</translation>
    </message>
    <message>
        <source>Content right</source>
        <translation type="vanished">Content right</translation>
    </message>
    <message>
        <source>Content bottom</source>
        <translation type="vanished">Content bottom</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Source Setting</translation>
    </message>
    <message>
        <source>信源设置</source>
        <translation>Source Setting</translation>
    </message>
    <message>
        <source>窗口设置</source>
        <translation>Window Setting</translation>
    </message>
    <message>
        <source>起点X：</source>
        <translation>Start X:</translation>
    </message>
    <message>
        <source>起点Y：</source>
        <translation>Start Y:</translation>
    </message>
    <message>
        <source>终点X：</source>
        <translation>End X:</translation>
    </message>
    <message>
        <source>终点Y：</source>
        <translation>End Y:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>内容设置</source>
        <translation>Content Setting</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the input channel content size? After modification the original content size will change!!!</source>
        <translation>Are you sure to change input content size? After change,the original content size will change!!!</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the input window size? After modification the original window size will change!!!</source>
        <translation>Are you sure to change input window size? After change,the original window size will change!!!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The start lies past the end! Each start must not be greater than its end; nothing was sent.</source>
        <translation>The start lies past the end! Each start must not be greater than its end; nothing was sent.</translation>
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
        <translation>Switching effects</translation>
    </message>
    <message>
        <source>Initialize Configuration</source>
        <translation>Initialize Configuration</translation>
    </message>
    <message>
        <source>The number of window effects:</source>
        <translation>The number of window effects:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Loopback input channels:</source>
        <translation>Loopback input channels:</translation>
    </message>
    <message>
        <source>Trigger inputs:</source>
        <translation>Trigger inputs:</translation>
    </message>
    <message>
        <source>Trigger output channels:</source>
        <translation>Trigger output channels:</translation>
    </message>
    <message>
        <source>Prepare output channels:</source>
        <translation>Prepare output channels:</translation>
    </message>
    <message>
        <source>Display output channels:</source>
        <translation>Display output channels:</translation>
    </message>
    <message>
        <source>Switcher boards ID:</source>
        <translation>Switcher boards ID:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Level Curtain</source>
        <translation>Level Curtain</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>right2</source>
        <translation>right2</translation>
    </message>
    <message>
        <source>down</source>
        <translation>down</translation>
    </message>
    <message>
        <source>center</source>
        <translation>center</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>circle2</source>
        <translation>circle2</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>left2</source>
        <translation>left2</translation>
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
        <translation>Throughfog</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>Serial connection</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>COM Port:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Select stitching unit</source>
        <translation>Select stitching unit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancel All</translation>
    </message>
    <message>
        <source>Close screen</source>
        <translation>Close screen</translation>
    </message>
    <message>
        <source>Open screen</source>
        <translation>Open screen</translation>
    </message>
    <message>
        <source>Throughfog switch</source>
        <translation>Throughfog switch</translation>
    </message>
    <message>
        <source>Illumination switch</source>
        <translation>Illumination switch</translation>
    </message>
    <message>
        <source>Function control through the fog</source>
        <translation>Function control through the fog</translation>
    </message>
    <message>
        <source>Thermostat open</source>
        <translation>Thermostat open</translation>
    </message>
    <message>
        <source>Thermostat Close</source>
        <translation>Thermostat Close</translation>
    </message>
    <message>
        <source>Common Functions</source>
        <translation>Common Functions</translation>
    </message>
    <message>
        <source>Temperature real-time display On/Off</source>
        <translation>Temperature real-time display On/Off</translation>
    </message>
    <message>
        <source>Signal source</source>
        <translation>Signal source</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Determine</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Srceen_ID</source>
        <translation>Srceen_ID</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>  Serial ports Busy!!!    </source>
        <translation>  Serial ports Busy!!!    </translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2</source>
        <translation>The serial port %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>The serial port %1 was lost: nothing more reaches the display units. Press &quot;Connection&quot; again.</source>
        <translation>The serial port %1 was lost: nothing more reaches the display units. Press &quot;Connection&quot; again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry, you are not authorized to operate this, please contact the administrator!</translation>
    </message>
</context>
<context>
    <name>CFGUserManagement</name>
    <message>
        <source>Form</source>
        <translation>User Rights Management</translation>
    </message>
    <message>
        <source>用户权限管理</source>
        <translation>User Rights Management</translation>
    </message>
    <message>
        <source>登陆帐户：</source>
        <translation>User Name: </translation>
    </message>
    <message>
        <source>编辑帐户：</source>
        <translation>Edit:</translation>
    </message>
    <message>
        <source>权限分配</source>
        <translation>Permission Assignment</translation>
    </message>
    <message>
        <source>软件权限</source>
        <translation>Software Rights</translation>
    </message>
    <message>
        <source>文件导入</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>文件导出</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>软件功能选择</source>
        <translation>The software function selection</translation>
    </message>
    <message>
        <source>设备权限</source>
        <translation>Device Rights</translation>
    </message>
    <message>
        <source>拼接配置</source>
        <translation>Video Wall</translation>
    </message>
    <message>
        <source>输入卡</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>CBD配置</source>
        <translation>CBD Setting</translation>
    </message>
    <message>
        <source>底图</source>
        <translation>Background Picture</translation>
    </message>
    <message>
        <source>场景循环</source>
        <translation>Scene Cycle</translation>
    </message>
    <message>
        <source>字符标注</source>
        <translation>Text Overlap</translation>
    </message>
    <message>
        <source>添加分辨率</source>
        <translation>Add Resolution</translation>
    </message>
    <message>
        <source>初始化模式</source>
        <translation>Initial Mode</translation>
    </message>
    <message>
        <source>屏控设置</source>
        <translation>Screen Control Setting</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>Color Adjust</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>Bezel Compensation</translation>
    </message>
    <message>
        <source>信号预览</source>
        <translation>Signal Preview</translation>
    </message>
    <message>
        <source>修改分辨率</source>
        <translation>Change Resolution</translation>
    </message>
    <message>
        <source>拼接墙权限</source>
        <translation>Video Wall Rights</translation>
    </message>
    <message>
        <source>拼接控制墙选择：  </source>
        <translation>VideoWall No.:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>保存场景</source>
        <translation>Save Scene</translation>
    </message>
    <message>
        <source>调用场景</source>
        <translation>Scene Recall</translation>
    </message>
    <message>
        <source>删除场景</source>
        <translation>Delete Scene</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>切换信号</source>
        <translation>Channel Switch</translation>
    </message>
    <message>
        <source>开窗</source>
        <translation>Open Window</translation>
    </message>
    <message>
        <source>移动窗口</source>
        <translation>Move Window</translation>
    </message>
    <message>
        <source>关窗</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>保存权限</source>
        <translation>Save Restriction</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Cancel All</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>Old Password:</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>New Password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Active User:</source>
        <translation>Current User:</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>Password Error</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Password is not the same!</source>
        <translation>Two passwords do not match!</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Password changed successfully!</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Del User</source>
        <translation>Del User</translation>
    </message>
</context>
<context>
    <name>CFGUserPermissionAdd</name>
    <message>
        <source>Form</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>添加用户</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>This user already exists!</source>
        <translation>This user already exists!</translation>
    </message>
    <message>
        <source>Password is not the same!</source>
        <translation>Two passwords do not match!</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
</context>
<context>
    <name>CFGVedeoPlayer</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>IPC Player</source>
        <translation>IPC Player</translation>
    </message>
</context>
<context>
    <name>CFGWinLocation</name>
    <message>
        <source>Form</source>
        <translation>Position Fine-tune</translation>
    </message>
    <message>
        <source>位置精调</source>
        <translation>Position Fine-tune</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The window must be at least %1 x %2 pixels: x1 at least x0 + %1, y1 at least y0 + %2.</source>
        <translation>The window must be at least %1 x %2 pixels: x1 at least x0 + %1, y1 at least y0 + %2.</translation>
    </message>
</context>
<context>
    <name>CFGcbdConfig</name>
    <message>
        <source>%1 has no area %2 now: nothing was written.</source>
        <translation>%1 has no area %2 now: nothing was written.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>CBD Card Configuration</source>
        <translation>CBD Card Configuration</translation>
    </message>
    <message>
        <source>Four Window Area Configuration</source>
        <translation>Four Window Area Configuration</translation>
    </message>
    <message>
        <source>Initialize Configuration</source>
        <translation>Initialize Configuration</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Card Setting</source>
        <translation>Card Setting</translation>
    </message>
    <message>
        <source>Card ID:</source>
        <translation>Card ID:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>Machine ID:</translation>
    </message>
    <message>
        <source>Input Port1:</source>
        <translation>Input Port1:</translation>
    </message>
    <message>
        <source>Input Port2:</source>
        <translation>Input Port2:</translation>
    </message>
    <message>
        <source>Input Port3:</source>
        <translation>Input Port3:</translation>
    </message>
    <message>
        <source>Input Port4:</source>
        <translation>Input Port4:</translation>
    </message>
    <message>
        <source>Output Port:</source>
        <translation>Output Port:</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3th</source>
        <translation>3th</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Loop In Configuration</source>
        <translation>Loop In Configuration</translation>
    </message>
    <message>
        <source>Loop In Port1:</source>
        <translation>Loop In Port1:</translation>
    </message>
    <message>
        <source>Loop In Machine:</source>
        <translation>Loop In Machine:</translation>
    </message>
    <message>
        <source>Loop In Port2:</source>
        <translation>Loop In Port2:</translation>
    </message>
    <message>
        <source>Loop In Port3:</source>
        <translation>Loop In Port3:</translation>
    </message>
    <message>
        <source>Loop In Port4:</source>
        <translation>Loop In Port4:</translation>
    </message>
</context>
<context>
    <name>CFGconfigEDID</name>
    <message>
        <source>Form</source>
        <translation>EDID Setting</translation>
    </message>
    <message>
        <source>EDID设置</source>
        <translation>EDID Setting</translation>
    </message>
    <message>
        <source>载入 EDID</source>
        <translation>Load EDID</translation>
    </message>
    <message>
        <source>默认EDID</source>
        <translation>Default EDID</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>High</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>总像素：</source>
        <translation>Total Pixels:</translation>
    </message>
    <message>
        <source>活动像素：</source>
        <translation>Active Pixel:</translation>
    </message>
    <message>
        <source>消隐：</source>
        <translation>Blacking</translation>
    </message>
    <message>
        <source>起始：</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>同步宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>同步极性：</source>
        <translation>Synchronize:</translation>
    </message>
    <message>
        <source>刷新率：</source>
        <translation>Refresh:</translation>
    </message>
    <message>
        <source>(Hz)</source>
        <translation>(Hz)</translation>
    </message>
    <message>
        <source>像素时钟：</source>
        <translation>Clock:</translation>
    </message>
    <message>
        <source>(10kHz)</source>
        <translation>(10kHz)</translation>
    </message>
    <message>
        <source>写入板卡</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>open file</translation>
    </message>
    <message>
        <source>bin file(*.bin);;All file(*.*)</source>
        <translation>bin file(*.bin);;All file(*.*)</translation>
    </message>
    <message>
        <source>EDID Data error!!!</source>
        <translation>EDID Data error!!!</translation>
    </message>
    <message>
        <source>The EDID file is damaged (header or checksum)! Nothing was loaded.</source>
        <translation>The EDID file is damaged (header or checksum)! Nothing was loaded.</translation>
    </message>
    <message>
        <source>The timing has no pixels! Set the active pixels first.</source>
        <translation>The timing has no pixels! Set the active pixels first.</translation>
    </message>
    <message>
        <source>EDID not written: the processor is not connected or sending is locked!</source>
        <translation>EDID not written: the processor is not connected or sending is locked!</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>EDID Write successfully! Please unplug and plug the source once to re-identify! ! !</source>
        <translation>EDID Write successfully! Please unplug and plug the source once to re-identify! ! !</translation>
    </message>
    <message>
        <source>No processor is connected: the timing was kept for this input, no board was written.</source>
        <translation>No processor is connected: the timing was kept for this input, no board was written.</translation>
    </message>
    <message>
        <source>The EDID was not written whole: the link went down while its frames were sent. Write it again once the link is back.</source>
        <translation>The EDID was not written whole: the link went down while its frames were sent. Write it again once the link is back.</translation>
    </message>
    <message>
        <source>No input is chosen: nothing was written.</source>
        <translation>No input is chosen: nothing was written.</translation>
    </message>
</context>
<context>
    <name>DragEnd</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Nothing was dropped while the box was open; drag again once it has closed.</source>
        <translation>Nothing was dropped while the box was open; drag again once it has closed.</translation>
    </message>
</context>
<context>
    <name>ExternTile</name>
    <message>
        <source>ModifyName</source>
        <translation>ModifyName</translation>
    </message>
    <message>
        <source>Source Type</source>
        <translation>Source Type</translation>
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
        <translation>S-Video</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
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
        <translation>Caution</translation>
    </message>
    <message>
        <source>The matrix&apos;s serial port %1 cannot be opened: scene %2 was not recalled.</source>
        <translation>The matrix&apos;s serial port %1 cannot be opened: scene %2 was not recalled.</translation>
    </message>
    <message>
        <source>The matrix&apos;s serial port %1 cannot be opened: %2 was not switched onto %3.</source>
        <translation>The matrix&apos;s serial port %1 cannot be opened: %2 was not switched onto %3.</translation>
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
        <translation>Modify name</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>Name：</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>Determine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Context Setting</translation>
    </message>
</context>
<context>
    <name>ProcessorSearch</name>
    <message>
        <source>No processor answered the search.</source>
        <translation>No processor answered the search.</translation>
    </message>
</context>
<context>
    <name>QLinkSetting</name>
    <message>
        <source>Dialog</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>连接设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>设备地址:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>网卡选择:</source>
        <translation>NetCard:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>COM:</source>
        <translation>COM:</translation>
    </message>
    <message>
        <source>波特率:</source>
        <translation>Baud Rate:</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Network Setting</translation>
    </message>
    <message>
        <source>IP地址:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>修改IP</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>SubnetMask:</translation>
    </message>
    <message>
        <source> 子网掩码</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>修改网关</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>Please enter a valid IP address!</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>Successfully modified!</translation>
    </message>
    <message>
        <source>Are you sure you want to change the network card?</source>
        <translation>Are you sure you want to change the network card?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(Single)</source>
        <translation>(Single)</translation>
    </message>
    <message>
        <source>(H Split)</source>
        <translation>(H Split)</translation>
    </message>
    <message>
        <source>(V Split)</source>
        <translation>(V Split)</translation>
    </message>
    <message>
        <source>(Four Split)</source>
        <translation>(Four Split)</translation>
    </message>
    <message>
        <source>Channel </source>
        <translation>Channel </translation>
    </message>
    <message>
        <source>Monitor </source>
        <translation>Monitor </translation>
    </message>
    <message>
        <source>MatrixOutput</source>
        <translation>MatrixOutput</translation>
    </message>
    <message>
        <source>VideoWall</source>
        <translation>VideoWall</translation>
    </message>
    <message>
        <source>Switcher </source>
        <translation>Switcher </translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>The program is running!</source>
        <translation>The program is running!</translation>
    </message>
</context>
<context>
    <name>Qlogin</name>
    <message>
        <source>Dialog</source>
        <translation>VideoWall Controller</translation>
    </message>
    <message>
        <source>登陆</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>处理器控制软件</source>
        <translation>Video Wall Control Software</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User Name:</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>连接方式：</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>通信模式</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>演示模式</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>user name or password error!</source>
        <translation>Incorrect User Name Or Password!</translation>
    </message>
    <message>
        <source>Connection failed, please check device status and network communication!</source>
        <translation>Connection failed, please check device status and network communication!</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>%1 was not among the processor&apos;s walls (wall count then: %2): nothing was sent.</source>
        <translation>%1 was not among the processor's walls (wall count then: %2): nothing was sent.</translation>
    </message>
    <message>
        <source>%1 has no input to open a window on: no window was opened.</source>
        <translation>%1 has no input to open a window on: no window was opened.</translation>
    </message>
    <message>
        <source>No free window is left on this wall: no window was opened.</source>
        <translation>No free window is left on this wall: no window was opened.</translation>
    </message>
    <message>
        <source>The camera&apos;s address is not a plain RTSP address (rtsp://...): nothing was sent.</source>
        <translation>The camera&apos;s address is not a plain RTSP address (rtsp://...): nothing was sent.</translation>
    </message>
    <message>
        <source>The input dropped does not name an input for each of the %1 windows of the group: nothing was sent.</source>
        <translation>The input dropped does not name an input for each of the %1 windows of the group: nothing was sent.</translation>
    </message>
    <message>
        <source>The input chosen is not among the %1 inputs of %2 now: nothing was sent.</source>
        <translation>The input chosen is not among the %1 inputs of %2 now: nothing was sent.</translation>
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
        <translation>Save Scene</translation>
    </message>
    <message>
        <source>场景序号：</source>
        <translation>Scene No.:</translation>
    </message>
    <message>
        <source>场景名称：</source>
        <translation>Scene name:</translation>
    </message>
    <message>
        <source>场景描述</source>
        <translation>Scene description</translation>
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
        <source>Scene_%1</source>
        <translation>Scene_%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please enter the correct serial numbers</source>
        <translation>Please enter the correct serial numbers</translation>
    </message>
</context>
<context>
    <name>ScreenPanelButton</name>
    <message>
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
</context>
<context>
    <name>ScreenPower</name>
    <message>
        <source>The link went down: screens %1 were not switched.</source>
        <translation>The link went down: screens %1 were not switched.</translation>
    </message>
</context>
<context>
    <name>SendGate</name>
    <message>
        <source>Primit</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>Nothing was sent: the processor is not connected or sending is locked!</source>
        <translation>Nothing was sent: the processor is not connected or sending is locked!</translation>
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
        <translation>wall %1</translation>
    </message>
    <message>
        <source>the number of walls</source>
        <translation>the number of walls</translation>
    </message>
    <message>
        <source>the end of the read of %1</source>
        <translation>the end of the read of %1</translation>
    </message>
    <message>
        <source>the input count of %1</source>
        <translation>the input count of %1</translation>
    </message>
    <message>
        <source>input %1 of %2</source>
        <translation>input %1 of %2</translation>
    </message>
    <message>
        <source>the layout of %1</source>
        <translation>the layout of %1</translation>
    </message>
    <message>
        <source>screens %1 of %2</source>
        <translation>screens %1 of %2</translation>
    </message>
    <message>
        <source>CBD areas %1 of %2</source>
        <translation>CBD areas %1 of %2</translation>
    </message>
    <message>
        <source>the background picture of %1</source>
        <translation>the background picture of %1</translation>
    </message>
    <message>
        <source>the banner of %1</source>
        <translation>the banner of %1</translation>
    </message>
    <message>
        <source>the display units&apos; control reported with %1</source>
        <translation>the display units&apos; control reported with %1</translation>
    </message>
    <message>
        <source>the custom output timing reported with %1</source>
        <translation>the custom output timing reported with %1</translation>
    </message>
    <message>
        <source>preview boards %1 reported with %2</source>
        <translation>preview boards %1 reported with %2</translation>
    </message>
    <message>
        <source>window %1</source>
        <translation>window %1</translation>
    </message>
    <message>
        <source>scene %1 &quot;%2&quot;</source>
        <translation>scene %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The processor did not list these of %1, also when asked again, so they were taken off: %2.</source>
        <translation>The processor did not list these of %1, also when asked again, so they were taken off: %2.</translation>
    </message>
    <message>
        <source>Sync Data Failed!!!</source>
        <translation>Sync Data Failed!!!</translation>
    </message>
    <message>
        <source>The processor did not answer: %1 could not be read.</source>
        <translation>The processor did not answer: %1 could not be read.</translation>
    </message>
    <message>
        <source>%1 could not be read: the processor answered the read, but answers of it were lost on the way.</source>
        <translation>%1 could not be read: the processor answered the read, but answers of it were lost on the way.</translation>
    </message>
    <message>
        <source>Lost on the way, also when asked again: %1.</source>
        <translation>Lost on the way, also when asked again: %1.</translation>
    </message>
    <message>
        <source>Not answered, also when asked again: %1.</source>
        <translation>Not answered, also when asked again: %1.</translation>
    </message>
    <message>
        <source>The processor did not answer: the window list of %1 could not be refreshed. Nothing was taken off it.</source>
        <translation>The processor did not answer: the window list of %1 could not be refreshed. Nothing was taken off it.</translation>
    </message>
    <message>
        <source>The processor did not answer: the scene list of %1 could not be refreshed. Nothing was taken off it.</source>
        <translation>The processor did not answer: the scene list of %1 could not be refreshed. Nothing was taken off it.</translation>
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
        <translation>Screen control: on</translation>
    </message>
    <message>
        <source>模式调用</source>
        <translation>Load Mode</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>模式保存</source>
        <translation>Save Mode</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>屏控：关</source>
        <translation>Screen control: off</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry,you are not authorized to operate this, please contact administrator!!!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Whether to replace the existing mode?</source>
        <translation>Whether to replace the existing mode?</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>The input dragged is not on the video wall shown.</source>
        <translation>The input dragged is not on the video wall shown.</translation>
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
        <translation>NO.1</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source> TextLabel</source>
        <translation> TextLabel</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry,you are not authorized to operate this, please contact administrator!!!</translation>
    </message>
    <message>
        <source> Location:</source>
        <translation> Location:</translation>
    </message>
    <message>
        <source> Size:</source>
        <translation> Size:</translation>
    </message>
    <message>
        <source>Share Area</source>
        <translation>Share Area</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>PreView</source>
        <translation>PreView</translation>
    </message>
    <message>
        <source>switcher</source>
        <translation>switcher</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>Maxsize</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Context Setting</translation>
    </message>
    <message>
        <source>Full Win</source>
        <translation>Full Win</translation>
    </message>
    <message>
        <source>No Full</source>
        <translation>No Full</translation>
    </message>
    <message>
        <source>Join Output Group</source>
        <translation>Join Output Group</translation>
    </message>
    <message>
        <source>2 Window</source>
        <translation>2 Window</translation>
    </message>
    <message>
        <source>4 Window</source>
        <translation>4 Window</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Invalid input source!</source>
        <translation>Invalid input source!</translation>
    </message>
</context>
<context>
    <name>WorkWinFrame</name>
    <message>
        <source>Window %1 was closed or replaced on the canvas meanwhile: nothing was sent.</source>
        <translation>Window %1 was closed or replaced on the canvas meanwhile: nothing was sent.</translation>
    </message>
    <message>
        <source>Window %1 was closed or replaced on the canvas during the drag: its move was not sent.</source>
        <translation>Window %1 was closed or replaced on the canvas during the drag: its move was not sent.</translation>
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
        <translation>Output Group</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry,you are not authorized to operate this, please contact administrator!!!</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Delete Output Group</source>
        <translation>Delete Output Group</translation>
    </message>
</context>
<context>
    <name>WorkWinStyle</name>
    <message>
        <source>Primit</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry,you are not authorized to operate this, please contact administrator!!!</translation>
    </message>
    <message>
        <source> Location:</source>
        <translation> Location:</translation>
    </message>
    <message>
        <source> Size:</source>
        <translation> Size:</translation>
    </message>
    <message>
        <source>Share Area</source>
        <translation>Share Area</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>PreView</source>
        <translation>PreView</translation>
    </message>
    <message>
        <source>switcher</source>
        <translation>switcher</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>Maxsize</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Context Setting</translation>
    </message>
    <message>
        <source>Full Win</source>
        <translation>Full Win</translation>
    </message>
    <message>
        <source>No Full</source>
        <translation>No Full</translation>
    </message>
    <message>
        <source>Join Output Group</source>
        <translation>Join Output Group</translation>
    </message>
    <message>
        <source>2 Window</source>
        <translation>2 Window</translation>
    </message>
    <message>
        <source>4 Window</source>
        <translation>4 Window</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>Warning:</translation>
    </message>
    <message>
        <source>Invalid input source!</source>
        <translation>Invalid input source!</translation>
    </message>
</context>
<context>
    <name>YZKSignalPreview</name>
    <message>
        <source>信号源通道名称</source>
        <translation>Signal source channel name</translation>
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
        <translation>Wait</translation>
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
        <translation>Message</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>YZK_PrevEchoConfig</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Board IP</source>
        <translation>Board IP</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Board ID</source>
        <translation>Board ID</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode:</translation>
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
        <translation>Board Type:</translation>
    </message>
    <message>
        <source>2 to 4</source>
        <translation>2 to 4</translation>
    </message>
    <message>
        <source>4 to 4</source>
        <translation>4 to 4</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>Polling</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>IPSetting</source>
        <translation>IPSetting</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>SubChannel-1</source>
        <translation>SubChannel-1</translation>
    </message>
    <message>
        <source>SubChannel-2</source>
        <translation>SubChannel-2</translation>
    </message>
    <message>
        <source>SubChannel-3</source>
        <translation>SubChannel-3</translation>
    </message>
    <message>
        <source>SubChannel-4</source>
        <translation>SubChannel-4</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>NO.</translation>
    </message>
    <message>
        <source>Boards IP</source>
        <translation>Boards IP</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The search could not be sent: no network is available.</source>
        <translation>The search could not be sent: no network is available.</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>Null</translation>
    </message>
</context>
<context>
    <name>cbdSplitWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Tips</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>Sorry,you are not authorized to operate this, please contact administrator!!!</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>Maxsize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> Location:</source>
        <translation> Location:</translation>
    </message>
    <message>
        <source> Size:</source>
        <translation> Size:</translation>
    </message>
</context>
<context>
    <name>cfgipcaddress</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Card ID:</source>
        <translation>Card ID:</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchronous</translation>
    </message>
    <message>
        <source>SubnetMask:</source>
        <translation>SubnetMask:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>Gateway:</translation>
    </message>
    <message>
        <source>Please enter a valid address!</source>
        <translation>Please enter a valid address!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>yzkImportPrev</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>配置导入</source>
        <translation>Configuration import</translation>
    </message>
    <message>
        <source>拼接墙: </source>
        <translation>VideoWall No:</translation>
    </message>
    <message>
        <source>导入到机器</source>
        <translation>Import to the machine</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Video Wall </source>
        <translation>Video Wall </translation>
    </message>
    <message>
        <source>输入通道</source>
        <translation>Input Channel</translation>
    </message>
    <message>
        <source>This wall was never read from a processor: the backup holds a default layout for it, not the processor&apos;s. It is not imported to the machine.</source>
        <translation>This wall was never read from a processor: the backup holds a default layout for it, not the processor&apos;s. It is not imported to the machine.</translation>
    </message>
</context>
<context>
    <name>BackupUpload</name>
    <message>
        <source>A backup is already being sent to the processor: this one was not started.</source>
        <translation>A backup is already being sent to the processor: this one was not started.</translation>
    </message>
    <message>
        <source>The backup was not sent whole: the link went down while it was sent to the processor. Import it again once the link is back.</source>
        <translation>The backup was not sent whole: the link went down while it was sent to the processor. Import it again once the link is back.</translation>
    </message>
</context>
</TS>
