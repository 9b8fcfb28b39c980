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
        <translation>Del</translation>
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
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Content!</source>
        <translation>Content!</translation>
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
</context>
<context>
    <name>BoardInfoDialog</name>
    <message>
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>Output %1</translation>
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
        <translation>Exit</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>CFGConfigOSD</name>
    <message>
        <source>Font Color</source>
        <translation>Font Color</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Font size</translation>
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
    <name>CFGFusionSeq</name>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CFGInputChannel</name>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
    <name>CFGOutputChannel</name>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>CFGOutputConfig</name>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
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
    <name>CFGShield</name>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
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
</context>
<context>
    <name>CFGSoureSize</name>
    <message>
        <source>Window left</source>
        <translation>Window left</translation>
    </message>
    <message>
        <source>Window top</source>
        <translation>Window top</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation>Window right</translation>
    </message>
    <message>
        <source>Window bottom</source>
        <translation>Window bottom</translation>
    </message>
    <message>
        <source>Content left</source>
        <translation>Content left</translation>
    </message>
    <message>
        <source>Content top</source>
        <translation>Content top</translation>
    </message>
    <message>
        <source>Content right</source>
        <translation>Content right</translation>
    </message>
    <message>
        <source>Content bottom</source>
        <translation>Content bottom</translation>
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
        <translation>User Name</translation>
    </message>
    <message>
        <source>编辑帐户：</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>权限分配</source>
        <translation>Permission Assigment</translation>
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
        <translation>Primit</translation>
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
</context>
<context>
    <name>Globals</name>
    <message>
        <source>null</source>
        <translation>null</translation>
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
        <source>Connection failed, please check device status and network communication!</source>
        <translation>Connection failed, please check device status and network communication!</translation>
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
        <translation>Primit</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>I&apos;m sorry you do not have the function of operating authority!</translation>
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
</context>
</TS>
