<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Appproject</name>
    <message>
        <source>Appproject</source>
        <translation>Appproject</translation>
    </message>
    <message>
        <source>处理器控制软件</source>
        <translation>處理器控制軟件</translation>
    </message>
    <message>
        <source>配置</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>配置菜单</source>
        <translation>配置菜單</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>通訊設置</translation>
    </message>
    <message>
        <source>功能选择</source>
        <translation>功能選擇</translation>
    </message>
    <message>
        <source>拼接配置</source>
        <translation>拼接配置</translation>
    </message>
    <message>
        <source>输入配置</source>
        <translation>輸入配置</translation>
    </message>
    <message>
        <source>预监回显</source>
        <translation>預監回顯</translation>
    </message>
    <message>
        <source>初始式样</source>
        <translation>初始式樣</translation>
    </message>
    <message>
        <source>CBD配置</source>
        <translation>CBD配置</translation>
    </message>
    <message>
        <source>预览配置</source>
        <translation>預覽配置</translation>
    </message>
    <message>
        <source>IPC 设置</source>
        <translation>IPC 設置</translation>
    </message>
    <message>
        <source>同步锁定</source>
        <translation>同步鎖定</translation>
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
        <translation>添加屏參</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>连接菜单</source>
        <translation>連接菜單</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>網絡</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>斷開</translation>
    </message>
    <message>
        <source>常用菜单</source>
        <translation>常用菜單</translation>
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
        <translation>一一對應</translation>
    </message>
    <message>
        <source>锁定窗口</source>
        <translation>鎖定窗口</translation>
    </message>
    <message>
        <source>解锁窗口</source>
        <translation>解鎖窗口</translation>
    </message>
    <message>
        <source>拼接墙选择</source>
        <translation>拼接牆選擇</translation>
    </message>
    <message>
        <source>场景菜单</source>
        <translation>場景菜單</translation>
    </message>
    <message>
        <source>场景保存</source>
        <translation>場景保存</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>轮巡切换</source>
        <translation>輪巡切換</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>快捷鍵</translation>
    </message>
    <message>
        <source>场景管理</source>
        <translation>場景管理</translation>
    </message>
    <message>
        <source>底图开关</source>
        <translation>底圖開關</translation>
    </message>
    <message>
        <source>打开底图</source>
        <translation>打開底圖</translation>
    </message>
    <message>
        <source>关闭底图</source>
        <translation>關閉底圖</translation>
    </message>
    <message>
        <source>横幅开关</source>
        <translation>橫幅開關</translation>
    </message>
    <message>
        <source>打开横幅</source>
        <translation>打開橫幅</translation>
    </message>
    <message>
        <source>关闭横幅</source>
        <translation>關閉橫幅</translation>
    </message>
    <message>
        <source>流媒体</source>
        <translation>流媒體</translation>
    </message>
    <message>
        <source>流媒体控制</source>
        <translation>流媒體控制</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>视频控制</source>
        <translation>視頻控制</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>預監</translation>
    </message>
    <message>
        <source>回显</source>
        <translation>回顯</translation>
    </message>
    <message>
        <source>屏控功能</source>
        <translation>屏控功能</translation>
    </message>
    <message>
        <source>打开屏幕</source>
        <translation>打開屏幕</translation>
    </message>
    <message>
        <source>关闭屏幕</source>
        <translation>關閉屏幕</translation>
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
        <translation>底圖燒寫</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>字符拼接</source>
        <translation>字符拼接</translation>
    </message>
    <message>
        <source>屏幕标注</source>
        <translation>屏幕標註</translation>
    </message>
    <message>
        <source>DDC管理</source>
        <translation>DDC管理</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>邊緣屏蔽</translation>
    </message>
    <message>
        <source>读取信息</source>
        <translation>讀取信息</translation>
    </message>
    <message>
        <source>屏控设置</source>
        <translation>屏控設置</translation>
    </message>
    <message>
        <source>屏幕开关</source>
        <translation>屏幕開關</translation>
    </message>
    <message>
        <source>透雾功能</source>
        <translation>透霧功能</translation>
    </message>
    <message>
        <source>扩展应用</source>
        <translation>擴展應用</translation>
    </message>
    <message>
        <source>切换特效</source>
        <translation>切換特效</translation>
    </message>
    <message>
        <source>扩展平台</source>
        <translation>擴展平台</translation>
    </message>
    <message>
        <source>管理</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>软件管理</source>
        <translation>軟件管理</translation>
    </message>
    <message>
        <source>用户管理</source>
        <translation>用戶管理</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>文件导入</source>
        <translation>文件導入</translation>
    </message>
    <message>
        <source>文件导出</source>
        <translation>文件導出</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>信源管理</source>
        <translation>信源管理</translation>
    </message>
    <message>
        <source>信源预监</source>
        <translation>信源預監</translation>
    </message>
    <message>
        <source>值机选择</source>
        <translation>值機選擇</translation>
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
        <translation>處理器控制軟體 V%1.%2.%3</translation>
    </message>
    <message>
        <source>wall data</source>
        <translation>牆數據</translation>
    </message>
    <message>
        <source>input data</source>
        <translation>輸入數據</translation>
    </message>
    <message>
        <source>mode data</source>
        <translation>場景數據</translation>
    </message>
    <message>
        <source>win data</source>
        <translation>視窗數據</translation>
    </message>
    <message>
        <source>Communication disconnection</source>
        <translation>通訊斷開</translation>
    </message>
    <message>
        <source>Temp: </source>
        <translation>溫度: </translation>
    </message>
    <message>
        <source>Folder already exists!</source>
        <translation>資料夾已存在!</translation>
    </message>
    <message>
        <source>The folder was created successfully!</source>
        <translation>資料夾建立成功!</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>中文(简体)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>中文(繁體)</translation>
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
        <translation>重啟後設置生效!現在重啟嗎?</translation>
    </message>
    <message>
        <source>monitor</source>
        <translation>值機</translation>
    </message>
    <message>
        <source>matrix</source>
        <translation>矩陣</translation>
    </message>
    <message>
        <source>Show 1x1</source>
        <translation>顯示 1x1</translation>
    </message>
    <message>
        <source>Show 1x2</source>
        <translation>顯示 1x2</translation>
    </message>
    <message>
        <source>Show 2x1</source>
        <translation>顯示 2x1</translation>
    </message>
    <message>
        <source>Show 2x2</source>
        <translation>顯示 2x2</translation>
    </message>
    <message>
        <source>Show 3x3</source>
        <translation>顯示 3x3</translation>
    </message>
    <message>
        <source>Show 4x4</source>
        <translation>顯示 4x4</translation>
    </message>
    <message>
        <source>ADC/AUTO</source>
        <translation>ADC/自動</translation>
    </message>
    <message>
        <source>ADC</source>
        <translation>ADC 校正</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Source OSD</source>
        <translation>訊號源字幕</translation>
    </message>
    <message>
        <source>Source Size</source>
        <translation>訊號源裁切</translation>
    </message>
    <message>
        <source>Split Mode</source>
        <translation>分割模式</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Input EDID</source>
        <translation>輸入 EDID</translation>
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
        <translation>網路串流</translation>
    </message>
    <message>
        <source>DP/HDMI1.4</source>
        <translation>DP/HDMI1.4</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>光纖</translation>
    </message>
    <message>
        <source>System Source</source>
        <translation>系統訊號源</translation>
    </message>
    <message>
        <source>Matrix Input</source>
        <translation>矩陣輸入</translation>
    </message>
    <message>
        <source>Machine 1</source>
        <translation>設備 1</translation>
    </message>
    <message>
        <source>Camera URL</source>
        <translation>攝影機位址</translation>
    </message>
    <message>
        <source>Camera Group-1</source>
        <translation>攝影機群組-1</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Need to config first!!!</source>
        <translation>請先配置！！！</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>對不起，您沒有該功能的操作權限！</translation>
    </message>
    <message>
        <source>Export backup</source>
        <translation>導出備份</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The file is exported successfully!!!</source>
        <translation>文件導出成功！！！</translation>
    </message>
    <message>
        <source>The file could not be exported!!!</source>
        <translation>文件導出失敗！！！</translation>
    </message>
    <message>
        <source>The user accounts of the backup are not imported: only the super user may replace them.</source>
        <translation>備份中的用戶賬戶未導入：只有超級用戶可以替換用戶賬戶。</translation>
    </message>
    <message>
        <source>The backup holds other user accounts. Replace the user accounts with them?</source>
        <translation>備份中的用戶賬戶與本機不同。是否用備份中的賬戶替換？</translation>
    </message>
    <message>
        <source>Are you sure to import the file???</source>
        <translation>確定要導入文件嗎？？？</translation>
    </message>
    <message>
        <source>Import backup</source>
        <translation>導入備份</translation>
    </message>
    <message>
        <source>The file is not a readable backup: nothing was imported!</source>
        <translation>文件不是可讀取的備份，未導入任何內容！</translation>
    </message>
    <message>
        <source>Import to machine!!!</source>
        <translation>正在導入到機器！！！</translation>
    </message>
    <message>
        <source>Serial port connection</source>
        <translation>串口連接</translation>
    </message>
    <message>
        <source>Network has been connected</source>
        <translation>網絡已連接</translation>
    </message>
    <message>
        <source>The control device and the splicer are not in the same LAN segment!!!</source>
        <translation>控制設備與拼接器不在同一網段!!!</translation>
    </message>
    <message>
        <source>Connection Failed!!!</source>
        <translation>連接失敗!!!</translation>
    </message>
    <message>
        <source>Connect Successfully!!!</source>
        <translation>連接成功!!!</translation>
    </message>
    <message>
        <source>Sync Data Failed!!!</source>
        <translation>同步數據失敗!!!</translation>
    </message>
    <message>
        <source>System Mode</source>
        <translation>系統模式</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>調用</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Sorry, the software can save %1 scenes!</source>
        <translation>抱歉，軟體最多可儲存%1個場景！</translation>
    </message>
    <message>
        <source>The video wall shown changed while the dialog was open; nothing was changed.</source>
        <translation>對話框打開期間當前顯示的拼接牆已改變，未做任何更改。</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>刪除模式</translation>
    </message>
    <message>
        <source>Content!</source>
        <translation>注意：刪除場景模式後，該模式將遺失！</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the software?</source>
        <translation>確定要退出軟體嗎？</translation>
    </message>
    <message>
        <source>System Channel</source>
        <comment>left dock page</comment>
        <translation>信源管理</translation>
    </message>
    <message>
        <source>System Mode</source>
        <comment>left dock page</comment>
        <translation>場景管理</translation>
    </message>
    <message>
        <source>Signal Preview</source>
        <comment>left dock page</comment>
        <translation>信源預監</translation>
    </message>
    <message>
        <source>Matrix Channel</source>
        <comment>left dock page</comment>
        <translation>外部矩陣</translation>
    </message>
    <message>
        <source>Source Color</source>
        <translation>訊號源色彩</translation>
    </message>
    <message>
        <source>The display-unit protocol file could not be read. It was kept as %1 and a new file with the factory protocols took its place.</source>
        <translation>無法讀取屏控協議文件。原文件已保存為 %1，並已用出廠協議創建新文件。</translation>
    </message>
    <message>
        <source>The scene file %1 cannot be read. It is kept as it is, and these scenes are not saved until it is repaired or removed.</source>
        <translation>無法讀取場景文件 %1。文件保持原樣，在修復或移除之前不會保存這些場景。</translation>
    </message>
    <message>
        <source>The file %1 could not be read; it is kept as %2.</source>
        <translation>無法讀取檔案 %1；已將其保留為 %2。</translation>
    </message>
    <message>
        <source>Settings in the file %1 are out of range; the file as it was is kept as %2. In their place:</source>
        <translation>檔案 %1 中有超出範圍的設定；原檔案已保留為 %2。改用以下值：</translation>
    </message>
    <message>
        <source>%1: %2 is replaced by %3.</source>
        <translation>%1：%2 改為 %3。</translation>
    </message>
    <message>
        <source>Not imported to the machine, as they hold no data read from a processor: %1</source>
        <translation>以下拼接牆未匯入設備，因為它們沒有從設備讀取的資料：%1</translation>
    </message>
    <message>
        <source>The local port %1 is in use by another program: the network link cannot be opened.</source>
        <translation>本地埠 %1 已被其他程式佔用：無法開啟網路連線。</translation>
    </message>
    <message>
        <source>The processor does not answer</source>
        <translation>處理器無應答</translation>
    </message>
    <message>
        <source>Replies of the processor were lost: the picture of the device may be incomplete. Synchronise the data again.</source>
        <translation>處理器的應答已丟失：設備的狀態可能不完整。請重新同步數據。</translation>
    </message>
    <message>
        <source>Replies lost: the picture of the device may be incomplete</source>
        <translation>應答丟失：設備的狀態可能不完整</translation>
    </message>
    <message>
        <source>The processor sends the display-unit commands to serial port %1 of this computer, which it cannot open. The port %2 is kept; choose the port in &quot;Screen Setting&quot;.</source>
        <translation>處理器要求經本機串口 %1 發送屏控命令，但本機無法打開該串口。保留串口 %2；請在「屏控設置」中選擇串口。</translation>
    </message>
    <message>
        <source>%1 more ports it named cannot be opened on this computer either: %2.</source>
        <translation>它另外指定的 %1 個串口本機也無法打開：%2。</translation>
    </message>
    <message>
        <source>This video wall has no open IP streaming input.</source>
        <translation>當前拼接牆沒有已打開的網絡流輸入通道。</translation>
    </message>
    <message>
        <source>Replies of the processor went missing while the wall was read, so the read is not taken. The wall is read again.</source>
        <translation>讀取拼接牆期間處理器的回覆遺失，本次讀取未被採用。正在重新讀取該拼接牆。</translation>
    </message>
    <message>
        <source>Replies of the processor went missing while the wall was read, so the read is not taken. Read the wall again with LAN or its wall button.</source>
        <translation>讀取拼接牆期間處理器的回覆遺失，本次讀取未被採用。請用 LAN 按鈕或該拼接牆的按鈕重新讀取。</translation>
    </message>
    <message>
        <source>These walls were not read from the processor; the backup holds them as this client has them, and an import does not send them: %1</source>
        <translation>以下拼接牆未從處理器讀取；備份中保存的是本用戶端的記錄，匯入時不會發送它們：%1</translation>
    </message>
    <message>
        <source>Reading %1 from the processor: %2 of %3 answers so far. You may close this box and go on working; the read goes on.</source>
        <translation>正在從處理器讀取%1：已收到 %2 個應答（共 %3 個）。可關閉此視窗繼續工作，讀取不會中斷。</translation>
    </message>
    <message>
        <source>Reading %1 from the processor: the read starts once the processor has given the answers it still owes. You may close this box and go on working; the read goes on.</source>
        <translation>正在從處理器讀取%1：處理器給出先前尚欠的應答後開始讀取。可關閉此視窗繼續工作，讀取不會中斷。</translation>
    </message>
    <message>
        <source>The processor reported the link down: %1 was not read.</source>
        <translation>處理器報告鏈路已斷開：未讀取 %1。</translation>
    </message>
    <message>
        <source>The resolution &quot;%1&quot; names no size: nothing was sent.</source>
        <translation>解析度「%1」未給出尺寸：未發送任何內容。</translation>
    </message>
    <message>
        <source>The resolution %1 cannot be laid out on %2: it has screens but no columns to lay them out in. Nothing was sent.</source>
        <translation>解析度 %1 無法在 %2 上排布：該牆有螢幕但沒有列可排布。未發送任何內容。</translation>
    </message>
</context>
<context>
    <name>BackColorRGB</name>
    <message>
        <source>Form</source>
        <translation>底色設置</translation>
    </message>
    <message>
        <source>底色设置</source>
        <translation>底色設置</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設置</translation>
    </message>
</context>
<context>
    <name>BoardInfoDialog</name>
    <message>
        <source>Input %1</source>
        <translation type="vanished">輸入 %1</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation type="vanished">輸出 %1</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>板卡資訊</translation>
    </message>
    <message>
        <source>板卡信息</source>
        <translation>板卡資訊</translation>
    </message>
    <message>
        <source>获取板卡信息</source>
        <translation>獲取板卡資訊</translation>
    </message>
    <message>
        <source>获取DDC</source>
        <translation>獲取DDC</translation>
    </message>
    <message>
        <source>接口示意图</source>
        <translation>介面示意圖</translation>
    </message>
    <message>
        <source>输出板卡信息</source>
        <translation>輸出板卡資訊</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>output:DDC read successfully</source>
        <translation>輸出：DDC讀取成功</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The processor&apos;s channel totals (%1) were refused: each must be 0 to %2. The channel buttons were not rebuilt.</source>
        <translation>處理器報告的通道總數（%1）被拒絕：每項必須在0到%2之間。通道按鈕未重建。</translation>
    </message>
    <message>
        <source>Output%1</source>
        <translation>輸出%1</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
</context>
<context>
    <name>BoundInput</name>
    <message>
        <source>No wall was chosen: nothing was written.</source>
        <translation>未選擇拼接牆：未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 was not one of the processor&apos;s walls: nothing was written.</source>
        <translation>%1 當時不是處理器的拼接牆：未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 had no input %2: nothing was written.</source>
        <translation>%1 當時沒有輸入 %2：未寫入任何內容。</translation>
    </message>
    <message>
        <source>This was opened for %1, but the processor was on %2: nothing was sent or written. Open it again on %1.</source>
        <translation>此視窗是為 %1 開啟的，但處理器當時在 %2 上：未傳送也未寫入任何內容。請在 %1 上重新開啟。</translation>
    </message>
    <message>
        <source>The IP streaming assignments of %1 are not loaded: nothing was sent or written. Open it again on %1.</source>
        <translation>未載入 %1 的 IP 串流分配：未傳送也未寫入任何內容。請在 %1 上重新開啟。</translation>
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
            <numerusform>此CBD視窗最多容納 %n 個子視窗，請先關閉一個再繪製。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CFGAddResolution</name>
    <message>
        <source>Form</source>
        <translation>自定義分辨率</translation>
    </message>
    <message>
        <source>分辨率设置</source>
        <translation>分辨率設置</translation>
    </message>
    <message>
        <source>水平</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>活动像素:</source>
        <translation>活動像素:</translation>
    </message>
    <message>
        <source>起始:</source>
        <translation>起始:</translation>
    </message>
    <message>
        <source>同步宽度:</source>
        <translation>同步寬度:</translation>
    </message>
    <message>
        <source>总像素:</source>
        <translation>總像素:</translation>
    </message>
    <message>
        <source>极性:</source>
        <translation>極性:</translation>
    </message>
    <message>
        <source>行频:</source>
        <translation>行頻:</translation>
    </message>
    <message>
        <source>垂直</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>场频:</source>
        <translation>場頻:</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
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
        <translation>垂直活動像素大於1361時，場頻最大為50！</translation>
    </message>
    <message>
        <source>Exceeded maximum pixel clock supported!</source>
        <translation>超出了支持的最大像素時鐘！</translation>
    </message>
    <message>
        <source>The field frequency must be above 0!</source>
        <translation>場頻必須大於0！</translation>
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
        <translation>屏控設置</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>COM Setting</source>
        <translation>串口設置</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>Sceen Protocol:</source>
        <translation>屏幕協議:</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設置</translation>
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
        <translation>蜂鳴器開</translation>
    </message>
    <message>
        <source>Buzzer Off</source>
        <translation>蜂鳴器關</translation>
    </message>
    <message>
        <source>Send Text</source>
        <translation>發送文本</translation>
    </message>
    <message>
        <source>Send HEX Code</source>
        <translation>發送十六進制</translation>
    </message>
    <message>
        <source>Command Interval(ms):</source>
        <translation>命令間隔(毫秒):</translation>
    </message>
    <message>
        <source>Custom Command</source>
        <translation>自定義命令</translation>
    </message>
    <message>
        <source>Screen Power On Command:</source>
        <translation>開屏命令:</translation>
    </message>
    <message>
        <source>Screen Power Off Command:</source>
        <translation>關屏命令:</translation>
    </message>
    <message>
        <source>扩展1</source>
        <translation>擴展1</translation>
    </message>
    <message>
        <source>扩展2</source>
        <translation>擴展2</translation>
    </message>
    <message>
        <source>扩展3</source>
        <translation>擴展3</translation>
    </message>
    <message>
        <source>扩展4</source>
        <translation>擴展4</translation>
    </message>
    <message>
        <source>Protocol Add</source>
        <translation>添加擴展</translation>
    </message>
    <message>
        <source>Protocol Name:</source>
        <translation>協議名稱:</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>A hexadecimal command may hold only the digits 0-9, a-f and blanks:
%1</source>
        <translation>十六進制命令只能包含數字 0-9、a-f 和空格:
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
        <translation>背景圖片上傳</translation>
    </message>
    <message>
        <source>VideoWall No. :</source>
        <translation>拼接牆號:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <source>Machinie:</source>
        <translation>機器:</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>加載圖片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加載</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Write Back Picture success!</source>
        <translation>背景圖片寫入成功！</translation>
    </message>
    <message>
        <source>Load Picture</source>
        <translation>加載圖片</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>無法讀取圖片：%1</translation>
    </message>
    <message>
        <source>The picture is shown on a second display, and this computer has only one.</source>
        <translation>圖片需要顯示在第二個顯示器上，本機只有一個顯示器。</translation>
    </message>
    <message>
        <source>Only Support Splice 1&amp;2!!!</source>
        <translation>僅支持拼接牆1和2！！！</translation>
    </message>
    <message>
        <source>Please connect by Network</source>
        <translation>請使用網絡連接</translation>
    </message>
    <message>
        <source>The picture is empty: nothing to upload.</source>
        <translation>圖片為空，沒有可上傳的內容。</translation>
    </message>
    <message>
        <source>Please restart the device!</source>
        <translation>請重啟設備！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Write error!Please write again!</source>
        <translation>寫入錯誤！請重新寫入！</translation>
    </message>
    <message>
        <source>The device did not answer the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>設備未應答上傳：第 %1 至 %2 包（共 %3 包）未寫入。</translation>
    </message>
    <message>
        <source>Communication disconnection: packets %1 to %2 of %3 were not written.</source>
        <translation>通訊斷開：第 %1 至 %2 包（共 %3 包）未寫入。</translation>
    </message>
    <message>
        <source>An upload is under way: wait until it ends.</source>
        <translation>正在上傳，請等待上傳結束。</translation>
    </message>
    <message>
        <source>The picture has not been uploaded whole: upload it before loading it.</source>
        <translation>圖片尚未完整上傳：請先上傳再載入。</translation>
    </message>
    <message>
        <source>The window was closed during the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>上傳期間視窗已關閉：第 %1 至 %2 包（共 %3 包）未寫入。</translation>
    </message>
    <message>
        <source>The processor is erasing...</source>
        <translation>處理器正在擦除……</translation>
    </message>
    <message>
        <source>Awaiting the last erase&apos;s answer...</source>
        <translation>等待上次擦除的回應……</translation>
    </message>
    <message>
        <source>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</source>
        <translation>設備在上傳期間應答了第二次擦除：圖片可能不完整。請重新寫入！</translation>
    </message>
</context>
<context>
    <name>CFGBannerConfig</name>
    <message>
        <source>Text Overlap</source>
        <translation>字幕疊加</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Text Parameter</source>
        <translation>字幕參數</translation>
    </message>
    <message>
        <source>Horizontal Start</source>
        <translation>水平起點</translation>
    </message>
    <message>
        <source>Verical Start</source>
        <translation>垂直起點</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Scroll Speed</source>
        <translation>滾動速度</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Text Setting</source>
        <translation>字幕設置</translation>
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
        <translation>文字顏色:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景顏色:</translation>
    </message>
    <message>
        <source>Transperent Background</source>
        <translation>透明背景</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字體</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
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
        <translation>更改顏色</translation>
    </message>
    <message>
        <source>VideoWall No.:</source>
        <translation>拼接牆號:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Text On</source>
        <translation>字幕開</translation>
    </message>
    <message>
        <source>Text Off</source>
        <translation>字幕關</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Write Banner success!</source>
        <translation>字幕寫入成功！</translation>
    </message>
    <message>
        <source>Please restart the device!</source>
        <translation>請重啟設備！</translation>
    </message>
    <message>
        <source>The picture is shown on a second display, and this computer has only one.</source>
        <translation>圖片需要顯示在第二個顯示器上，本機只有一個顯示器。</translation>
    </message>
    <message>
        <source>Display area width or height cannot be 0</source>
        <translation>顯示區域的寬或高不能為0</translation>
    </message>
    <message>
        <source>Only Support Splice 1&amp;2!!!</source>
        <translation>僅支持拼接牆1和2！！！</translation>
    </message>
    <message>
        <source>Please connect by Network</source>
        <translation>請使用網絡連接</translation>
    </message>
    <message>
        <source>The picture is empty: nothing to upload.</source>
        <translation>圖片為空，沒有可上傳的內容。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Write error!Please write again!</source>
        <translation>寫入錯誤！請重新寫入！</translation>
    </message>
    <message>
        <source>The device did not answer the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>設備未應答上傳：第 %1 至 %2 包（共 %3 包）未寫入。</translation>
    </message>
    <message>
        <source>Communication disconnection: packets %1 to %2 of %3 were not written.</source>
        <translation>通訊斷開：第 %1 至 %2 包（共 %3 包）未寫入。</translation>
    </message>
    <message>
        <source>An upload is under way: wait until it ends.</source>
        <translation>正在上傳，請等待上傳結束。</translation>
    </message>
    <message>
        <source>The last upload did not finish: upload the banner again before applying it.</source>
        <translation>上次上傳未完成：請重新上傳字幕後再應用。</translation>
    </message>
    <message>
        <source>The window was closed during the upload: packets %1 to %2 of %3 were not written.</source>
        <translation>上傳期間視窗已關閉：第 %1 至 %2 包（共 %3 包）未寫入。</translation>
    </message>
    <message>
        <source>The processor is erasing...</source>
        <translation>處理器正在擦除……</translation>
    </message>
    <message>
        <source>Awaiting the last erase&apos;s answer...</source>
        <translation>等待上次擦除的回應……</translation>
    </message>
    <message>
        <source>The device acknowledged a second erase during the upload: the picture may be incomplete. Please write again!</source>
        <translation>設備在上傳期間應答了第二次擦除：圖片可能不完整。請重新寫入！</translation>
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
        <translation>場景循環</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>拼接牆序號：</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>當前模式：</translation>
    </message>
    <message>
        <source>添加&gt;&gt;</source>
        <translation>添加&gt;&gt;</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>时间间隔(s)：</source>
        <translation>時間間隔(s)：</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>開始</translation>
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
        <translation type="vanished">螢幕</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>拼接牆序號：</translation>
    </message>
    <message>
        <source>屏幕序号：</source>
        <translation>屏幕序號：</translation>
    </message>
    <message>
        <source>亮暗平衡</source>
        <translation>亮暗平衡</translation>
    </message>
    <message>
        <source>亮平衡-红：</source>
        <translation>亮平衡-紅：</translation>
    </message>
    <message>
        <source>暗平衡-红：</source>
        <translation>暗平衡-紅：</translation>
    </message>
    <message>
        <source>亮平衡-绿：</source>
        <translation>亮平衡-綠：</translation>
    </message>
    <message>
        <source>暗平衡-绿：</source>
        <translation>暗平衡-綠：</translation>
    </message>
    <message>
        <source>亮平衡-蓝：</source>
        <translation>亮平衡-藍：</translation>
    </message>
    <message>
        <source>暗平衡-蓝：</source>
        <translation>暗平衡-藍：</translation>
    </message>
    <message>
        <source>亮暗平衡恢复</source>
        <translation>亮暗平衡恢復</translation>
    </message>
    <message>
        <source>亮度对比度</source>
        <translation>亮度對比度</translation>
    </message>
    <message>
        <source>亮度：</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>对比度：</source>
        <translation>對比度：</translation>
    </message>
    <message>
        <source>饱和度：</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>亮度对比度恢复</source>
        <translation>亮度對比度恢復</translation>
    </message>
    <message>
        <source>Screen </source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Screen Wall </source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the balance of light and dark? Recovery of bright and dark balance, the original settings will be lost!!!</source>
        <translation>確定要恢復亮暗平衡嗎？恢復後原有設置將丟失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the brightness and contrast? Luminance contrast on the recovered, the original data will be lost!!!</source>
        <translation>確定要恢復亮度對比度嗎？恢復後原有數據將丟失！！！</translation>
    </message>
    <message>
        <source>No screen is chosen: nothing was sent.</source>
        <translation>未選擇螢幕：未發送任何內容。</translation>
    </message>
</context>
<context>
    <name>CFGColorAdjust_Seq</name>
    <message>
        <source>颜色调整</source>
        <translation>顏色調整</translation>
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
        <translation>對比度+</translation>
    </message>
    <message>
        <source>Contrast-</source>
        <translation>對比度-</translation>
    </message>
    <message>
        <source>Position automatic adjustment</source>
        <translation>位置自動調整</translation>
    </message>
    <message>
        <source>White balance adjustment</source>
        <translation>白平衡調整</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>RGain+</source>
        <translation>紅增益+</translation>
    </message>
    <message>
        <source>GGain+</source>
        <translation>綠增益+</translation>
    </message>
    <message>
        <source>BGain+</source>
        <translation>藍增益+</translation>
    </message>
    <message>
        <source>RGain-</source>
        <translation>紅增益-</translation>
    </message>
    <message>
        <source>GGain-</source>
        <translation>綠增益-</translation>
    </message>
    <message>
        <source>BGain-</source>
        <translation>藍增益-</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>ROffset+</source>
        <translation>紅偏移+</translation>
    </message>
    <message>
        <source>GOffset+</source>
        <translation>綠偏移+</translation>
    </message>
    <message>
        <source>BOffset+</source>
        <translation>藍偏移+</translation>
    </message>
    <message>
        <source>ROffset-</source>
        <translation>紅偏移-</translation>
    </message>
    <message>
        <source>GOffset-</source>
        <translation>綠偏移-</translation>
    </message>
    <message>
        <source>BOffset-</source>
        <translation>藍偏移-</translation>
    </message>
    <message>
        <source>Automatic white balance adjustment</source>
        <translation>自動白平衡調整</translation>
    </message>
    <message>
        <source>Motion compensation</source>
        <translation>運動補償</translation>
    </message>
    <message>
        <source>Motion compensation mode</source>
        <translation>運動補償模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打開</translation>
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
        <translation>運動補償強度</translation>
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
        <translation>強</translation>
    </message>
    <message>
        <source>Throughfog</source>
        <translation>透霧功能</translation>
    </message>
    <message>
        <source>Demo mode switch</source>
        <translation>演示模式開關</translation>
    </message>
    <message>
        <source>Automatic intensity switch</source>
        <translation>自動強度開關</translation>
    </message>
    <message>
        <source>Strength through fog：</source>
        <translation>透霧強度：</translation>
    </message>
</context>
<context>
    <name>CFGConfigOSD</name>
    <message>
        <source>Open</source>
        <translation type="vanished">開啟</translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="vanished">傳送</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">關閉</translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="vanished">文字</translation>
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
        <translation type="vanished">字型大小</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>字元疊加</translation>
    </message>
    <message>
        <source>字符叠加</source>
        <translation>字元疊加</translation>
    </message>
    <message>
        <source>叠加字符：</source>
        <translation>疊加字元：</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>發送</translation>
    </message>
    <message>
        <source>字体样式</source>
        <translation>字體樣式</translation>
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
        <translation>字體大小：</translation>
    </message>
    <message>
        <source>字体颜色：</source>
        <translation>字體顏色：</translation>
    </message>
    <message>
        <source>字体调色板</source>
        <translation>字體調色盤</translation>
    </message>
    <message>
        <source>字符位置</source>
        <translation>字元位置</translation>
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
        <translation>步長：</translation>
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
        <translation>  紅色：</translation>
    </message>
    <message>
        <source>255</source>
        <translation type="obsolete">255</translation>
    </message>
    <message>
        <source>  绿色：</source>
        <translation>  綠色：</translation>
    </message>
    <message>
        <source>  蓝色：</source>
        <translation>  藍色：</translation>
    </message>
    <message>
        <source>打开标注</source>
        <translation>打開標注</translation>
    </message>
    <message>
        <source>关闭标注</source>
        <translation>關閉標注</translation>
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
        <translation>連接控制器</translation>
    </message>
    <message>
        <source>连接控制器</source>
        <translation>連接控制器</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>COM口：</source>
        <translation>COM口：</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>鮑率：</translation>
    </message>
    <message>
        <source>间隔(ms)：</source>
        <translation>間隔(ms)：</translation>
    </message>
    <message>
        <source>延时(ms)：</source>
        <translation>延時(ms)：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>IP地址：</source>
        <translation>IP位址：</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>埠號：</translation>
    </message>
    <message>
        <source>网卡选择：</source>
        <translation>網卡選擇：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>子网掩码：</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>网关：</source>
        <translation>閘道：</translation>
    </message>
    <message>
        <source>确定修改</source>
        <translation>確定修改</translation>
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
        <translation>區域網路內控制器</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Parameters changed successfully, reconnect the machine!!!</source>
        <translation>參數修改成功，請重新連接設備！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the serial parameters? After modification, the original parameters will be lost!!!</source>
        <translation>確定要修改串列埠參數嗎？修改後原參數將遺失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the network parameters? After modification, the original parameters will be lost!!!</source>
        <translation>確定要修改網路參數嗎？修改後原參數將遺失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to change the network card?</source>
        <translation>確定要更換網卡嗎？</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>修改成功！</translation>
    </message>
    <message>
        <source>Please check baudrate!</source>
        <translation>請檢查鮑率！</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>請輸入有效的IP位址！</translation>
    </message>
    <message>
        <source>Connection failed, please check device status and network communication!</source>
        <translation>連線失敗，請檢查設備狀態和網路通訊！</translation>
    </message>
    <message>
        <source>No processor is connected: only the link address was changed.</source>
        <translation>未連接處理器：只修改了鏈接地址。</translation>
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
        <translation>螢幕牆</translation>
    </message>
    <message>
        <source>单屏</source>
        <translation>單屏</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>屏幕配置</source>
        <translation>螢幕配置</translation>
    </message>
    <message>
        <source>单屏显示</source>
        <translation>單屏顯示</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行數：</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>Screen </source>
        <translation>螢幕 </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SINGLE</source>
        <translation>單屏</translation>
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
        <translation>顯示狀態：</translation>
    </message>
    <message>
        <source>STANDARD-&gt;</source>
        <translation>標準-&gt;</translation>
    </message>
    <message>
        <source>CUSTOM</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>CFGDeviceMap</name>
    <message>
        <source>Dialog</source>
        <translation>介面示意圖</translation>
    </message>
    <message>
        <source>接口示意图</source>
        <translation>介面示意圖</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Output%1</source>
        <translation>輸出%1</translation>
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
        <translation>融合帶設置</translation>
    </message>
    <message>
        <source>融合带设置</source>
        <translation>融合帶設置</translation>
    </message>
    <message>
        <source>融合带宽度设置</source>
        <translation>融合帶寬度設置</translation>
    </message>
    <message>
        <source>序号：</source>
        <translation>序號：</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>寬度：</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>The wall of these seams was not among the processor&apos;s walls: nothing was sent.</source>
        <translation>這些拼縫所屬的牆當時不在處理器的牆中：未發送任何內容。</translation>
    </message>
    <message>
        <source>The wall of these seams was laid out again with other screens since this opened: nothing was sent.</source>
        <translation>這些拼縫所屬的牆在此視窗打開後已按其他螢幕重新佈局：未發送任何內容。</translation>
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
        <translation>融合帶設置</translation>
    </message>
    <message>
        <source>融合带设置</source>
        <translation>融合帶設置</translation>
    </message>
    <message>
        <source>融合设置</source>
        <translation>融合設置</translation>
    </message>
    <message>
        <source>分辨率： </source>
        <translation>解析度： </translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行數：</translation>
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
        <translation>被動立體</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>橫幅</translation>
    </message>
    <message>
        <source>底图</source>
        <translation>底圖</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>創建</translation>
    </message>
    <message>
        <source>融合带宽：</source>
        <translation>融合帶寬：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>融合带高：</source>
        <translation>融合帶高：</translation>
    </message>
    <message>
        <source>宽度重置</source>
        <translation>寬度重置</translation>
    </message>
    <message>
        <source>高度重置</source>
        <translation>高度重置</translation>
    </message>
    <message>
        <source>修改输出</source>
        <translation>修改輸出</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Data will be reset, Sure to continue?</source>
        <translation>數據將被重置，確定繼續嗎？</translation>
    </message>
    <message>
        <source>Data will be over write, Sure to continue?</source>
        <translation>數據將被覆蓋，確定繼續嗎？</translation>
    </message>
</context>
<context>
    <name>CFGInputChannel</name>
    <message>
        <source>Create</source>
        <translation type="vanished">建立</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="vanished">確認</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">退出</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>輸入信號配置</translation>
    </message>
    <message>
        <source>输入信号配置</source>
        <translation>輸入信號配置</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>基本参数设置</source>
        <translation>基本參數設置</translation>
    </message>
    <message>
        <source>设备信源：</source>
        <translation>設備信源：</translation>
    </message>
    <message>
        <source>信源组号：</source>
        <translation>信源組號：</translation>
    </message>
    <message>
        <source>创 建</source>
        <translation>創 建</translation>
    </message>
    <message>
        <source>通道号：</source>
        <translation>通道號：</translation>
    </message>
    <message>
        <source>板卡ID：</source>
        <translation>板卡ID：</translation>
    </message>
    <message>
        <source>机器ID：</source>
        <translation>機器ID：</translation>
    </message>
    <message>
        <source>板卡类型：</source>
        <translation>板卡類型：</translation>
    </message>
    <message>
        <source>信源类型：</source>
        <translation>信源類型：</translation>
    </message>
    <message>
        <source>通道状态：</source>
        <translation>通道狀態：</translation>
    </message>
    <message>
        <source>打开通道</source>
        <translation>打開通道</translation>
    </message>
    <message>
        <source>通道分组</source>
        <translation>通道分組</translation>
    </message>
    <message>
        <source>起始通道：</source>
        <translation>起始通道：</translation>
    </message>
    <message>
        <source>终止通道：</source>
        <translation>終止通道：</translation>
    </message>
    <message>
        <source>通道名：</source>
        <translation>通道名：</translation>
    </message>
    <message>
        <source>环接状态：</source>
        <translation>環接狀態：</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打開</translation>
    </message>
    <message>
        <source>环接通道：</source>
        <translation>環接通道：</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>確認</translation>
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
        <translation>確定要修改機器的輸入板卡資訊嗎？修改後原有配置將丟失！！！</translation>
    </message>
    <message>
        <source>You to confirm the input board configuration to change machine? To confirm the changes, the original configuration will be lost!!!</source>
        <translation>確定要把輸入板卡配置修改到機器嗎？確認修改後原有配置將丟失！！！</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel configuration? Cancel the configuration software, the current configuration will be lost!!!</source>
        <translation>確定要取消配置嗎？取消後當前配置將丟失！！！</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>機器ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>板卡類型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>信源</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>winSize</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <source>conSize</source>
        <translation>內容大小</translation>
    </message>
    <message>
        <source>inputPixel</source>
        <translation>輸入解析度</translation>
    </message>
    <message>
        <source>outputPixel</source>
        <translation>輸出解析度</translation>
    </message>
    <message>
        <source>inputVfreq;</source>
        <translation>輸入場頻</translation>
    </message>
    <message>
        <source>outputVfreq</source>
        <translation>輸出場頻</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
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
        <translation>疊加</translation>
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
        <translation>同步鎖定</translation>
    </message>
    <message>
        <source>同步锁定</source>
        <translation>同步鎖定</translation>
    </message>
    <message>
        <source>锁定设置</source>
        <translation>鎖定設置</translation>
    </message>
    <message>
        <source>锁定行</source>
        <translation>鎖定行</translation>
    </message>
    <message>
        <source>单次式触发</source>
        <translation>單次式觸發</translation>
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
        <translation>延時：</translation>
    </message>
    <message>
        <source>不锁定</source>
        <translation>不鎖定</translation>
    </message>
    <message>
        <source>锁定</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>同步微调</source>
        <translation>同步微調</translation>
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
        <translation>行微調：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>场微调：</source>
        <translation>場微調：</translation>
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
        <translation>矩陣設置</translation>
    </message>
    <message>
        <source>COM Setting</source>
        <translation>串口設置</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>Customer Matrix</source>
        <translation>客戶矩陣</translation>
    </message>
    <message>
        <source>video</source>
        <translation>視頻</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音頻</translation>
    </message>
    <message>
        <source>VGA Agreement</source>
        <translation>VGA協議</translation>
    </message>
    <message>
        <source>Delay：</source>
        <translation>延時：</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>機器號:</translation>
    </message>
    <message>
        <source>HDMI matrix</source>
        <translation>HDMI矩陣</translation>
    </message>
    <message>
        <source>Video Agreement</source>
        <translation>視頻協議</translation>
    </message>
    <message>
        <source>Scene deposit transfer bindings</source>
        <translation>場景存調綁定</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>DET matrix</source>
        <translation>DET矩陣</translation>
    </message>
    <message>
        <source>ISISO </source>
        <translation>ISISO </translation>
    </message>
    <message>
        <source>VASN matrix</source>
        <translation>VASN矩陣</translation>
    </message>
    <message>
        <source>TMX Agreement</source>
        <translation>TMX協議</translation>
    </message>
    <message>
        <source>CREATOR_VGA Agreement</source>
        <translation>CREATOR_VGA協議</translation>
    </message>
    <message>
        <source>CROSSPOINT Agreement</source>
        <translation>CROSSPOINT協議</translation>
    </message>
    <message>
        <source>BR Agreement</source>
        <translation>BR協議</translation>
    </message>
    <message>
        <source>HHC Agreement</source>
        <translation>HHC協議</translation>
    </message>
    <message>
        <source>JC Agreement</source>
        <translation>JC協議</translation>
    </message>
    <message>
        <source>ITAV Agreement</source>
        <translation>ITAV協議</translation>
    </message>
    <message>
        <source>HKV Agreement</source>
        <translation>HKV協議</translation>
    </message>
    <message>
        <source>Velmorin Agreement</source>
        <translation>Velmorin協議</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Vinet matrix</source>
        <translation>Vinet矩陣</translation>
    </message>
    <message>
        <source>TMX matrix</source>
        <translation>TMX矩陣</translation>
    </message>
    <message>
        <source>CREATOR_AV matrix</source>
        <translation>CREATOR_AV矩陣</translation>
    </message>
    <message>
        <source>CROSSPOINT matrix</source>
        <translation>CROSSPOINT矩陣</translation>
    </message>
    <message>
        <source>BR matrix</source>
        <translation>BR矩陣</translation>
    </message>
    <message>
        <source>TC8800 matrix</source>
        <translation>TC8800矩陣</translation>
    </message>
    <message>
        <source>HHC matrix</source>
        <translation>HHC矩陣</translation>
    </message>
    <message>
        <source>JC matrix</source>
        <translation>JC矩陣</translation>
    </message>
    <message>
        <source>ITAV matrix</source>
        <translation>ITAV矩陣</translation>
    </message>
    <message>
        <source>HKV matrix</source>
        <translation>HKV矩陣</translation>
    </message>
    <message>
        <source>Eric matrix</source>
        <translation>Eric矩陣</translation>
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
        <translation>場景管理</translation>
    </message>
    <message>
        <source>background-color:transparent;</source>
        <translation>background-color:transparent;</translation>
    </message>
    <message>
        <source>拼接墙序号：</source>
        <translation>拼接牆序號：</translation>
    </message>
    <message>
        <source>名称：</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>刪除模式</translation>
    </message>
    <message>
        <source>Note: After deleting the scene mode, the mode will be lost!</source>
        <translation>注意：刪除場景模式後，該模式將遺失！</translation>
    </message>
    <message>
        <source>Note: After emptying scene modes, all modes will be lost!</source>
        <translation>注意：清空場景模式後，所有模式將遺失！</translation>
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
        <translation>抓取的簽入信號內容</translation>
    </message>
    <message>
        <source>X Start:</source>
        <translation>X 起點:</translation>
    </message>
    <message>
        <source>Y Start:</source>
        <translation>Y 起點:</translation>
    </message>
    <message>
        <source>X End：</source>
        <translation>X 終點：</translation>
    </message>
    <message>
        <source>Y End：</source>
        <translation>Y 終點：</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設置</translation>
    </message>
</context>
<context>
    <name>CFGOnvifConfig</name>
    <message>
        <source>IP Streaming Setting</source>
        <translation>網絡流設置</translation>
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
        <translation>全選</translation>
    </message>
    <message>
        <source>Select None</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反選</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
        <translation>結束IP</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用戶名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>後綴</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>主碼流</translation>
    </message>
    <message>
        <source>SubStream</source>
        <translation>子碼流</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分組</translation>
    </message>
    <message>
        <source>IP Streaming URL</source>
        <translation>網絡流地址</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>Video acquisition failed.Please confirm that your username and password are correct!</source>
        <translation>視頻獲取失敗，請確認用戶名和密碼是否正確！</translation>
    </message>
    <message>
        <source>Video acquisition failed. The camera is not reachable: please check its address and the network.</source>
        <translation>視頻獲取失敗，攝像機無法連接：請檢查其地址和網絡。</translation>
    </message>
    <message>
        <source>Video acquisition failed. The camera answered with an error and gave no stream address.</source>
        <translation>視頻獲取失敗，攝像機返回錯誤，未給出碼流地址。</translation>
    </message>
    <message>
        <source>User name, password and suffix must not contain blanks.</source>
        <translation>用戶名、密碼和後綴不能包含空格。</translation>
    </message>
    <message>
        <source>Start IP and End IP must be IPv4 addresses.</source>
        <translation>起始IP和結束IP必須是IPv4地址。</translation>
    </message>
    <message>
        <source>Some lines of the camera list %1 cannot be read and are left out; the file is kept as %2.</source>
        <translation>攝像機列表 %1 中有無法讀取的行，已略去；原文件保存為 %2。</translation>
    </message>
    <message>
        <source>IP Streaming Inputs</source>
        <translation>網絡流輸入</translation>
    </message>
    <message>
        <source>IP Streaming Address</source>
        <translation>網絡流地址</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>驗證</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Group-1</source>
        <translation>分組-1</translation>
    </message>
    <message>
        <source>Camera-</source>
        <translation>攝像機-</translation>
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
        <translation>正在搜索設備，請稍候</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在驗證...</translation>
    </message>
</context>
<context>
    <name>CFGOutputChannel</name>
    <message>
        <source>Create</source>
        <translation type="vanished">建立</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>輸出信號資訊列表</translation>
    </message>
    <message>
        <source>输出信号信息列表</source>
        <translation>輸出信號資訊列表</translation>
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
        <translation>控制器設置</translation>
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
        <translation>機器型號</translation>
    </message>
    <message>
        <source>拼接数目</source>
        <translation>拼接數目</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>拼接墙</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>拼接类型</source>
        <translation>拼接類型</translation>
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
        <translation>功能設置</translation>
    </message>
    <message>
        <source>自动保存模式</source>
        <translation>自動保存模式</translation>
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
        <translation>拼接組合方式</translation>
    </message>
    <message>
        <source>横幅</source>
        <translation>橫幅</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>預監</translation>
    </message>
    <message>
        <source>起始通道：</source>
        <translation>起始通道：</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行數：</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列數：</translation>
    </message>
    <message>
        <source>单屏显示：</source>
        <translation>單屏顯示：</translation>
    </message>
    <message>
        <source>最多叠加两个窗口</source>
        <translation>最多疊加兩個窗口</translation>
    </message>
    <message>
        <source>最多叠加四个窗口</source>
        <translation>最多疊加四個窗口</translation>
    </message>
    <message>
        <source>底图：</source>
        <translation>底圖：</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>有</source>
        <translation>有</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>創建</translation>
    </message>
    <message>
        <source>四窗口区域配置</source>
        <translation>四窗口區域配置</translation>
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
        <translation>拖動配置</translation>
    </message>
    <message>
        <source>自动配置</source>
        <translation>自動配置</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>基本設置</translation>
    </message>
    <message>
        <source>板卡ID：</source>
        <translation>板卡ID：</translation>
    </message>
    <message>
        <source>机器码：</source>
        <translation>機器碼：</translation>
    </message>
    <message>
        <source>窗口层次</source>
        <translation>窗口層次</translation>
    </message>
    <message>
        <source>输入口一</source>
        <translation>輸入口一</translation>
    </message>
    <message>
        <source>输出口四</source>
        <translation>輸出口四</translation>
    </message>
    <message>
        <source>输入口二</source>
        <translation>輸入口二</translation>
    </message>
    <message>
        <source>输出口三</source>
        <translation>輸出口三</translation>
    </message>
    <message>
        <source>输入口三</source>
        <translation>輸入口三</translation>
    </message>
    <message>
        <source>输出口二</source>
        <translation>輸出口二</translation>
    </message>
    <message>
        <source>输入口四</source>
        <translation>輸入口四</translation>
    </message>
    <message>
        <source>输出口一</source>
        <translation>輸出口一</translation>
    </message>
    <message>
        <source>信号通道配置</source>
        <translation>信號通道配置</translation>
    </message>
    <message>
        <source>输入通道一：</source>
        <translation>輸入通道一：</translation>
    </message>
    <message>
        <source>输入通道二：</source>
        <translation>輸入通道二：</translation>
    </message>
    <message>
        <source>输入通道三：</source>
        <translation>輸入通道三：</translation>
    </message>
    <message>
        <source>输入通道四：</source>
        <translation>輸入通道四：</translation>
    </message>
    <message>
        <source>屏幕坐标设置</source>
        <translation>屏幕坐標設置</translation>
    </message>
    <message>
        <source>自动计算：</source>
        <translation>自動計算：</translation>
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
        <translation>屏幕寬度：</translation>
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
        <translation>值機</translation>
    </message>
    <message>
        <source>外置矩阵</source>
        <translation>外置矩陣</translation>
    </message>
    <message>
        <source>VideoWall</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the configuration of the machine? After modification the machine&apos;s configuration will be lost!!!</source>
        <translation>確定要修改機器配置嗎？修改後機器原有配置將丟失！！！</translation>
    </message>
    <message>
        <source>The initial number of channels should correspond to the maximum number of windows!!!</source>
        <translation>起始通道應與單屏最多疊加的窗口數對應！！！</translation>
    </message>
    <message>
        <source>Please select resolution!!!</source>
        <translation>請選擇分辨率！！！</translation>
    </message>
    <message>
        <source>A video wall has at most 144 screens!!!</source>
        <translation>一面拼接牆最多144個屏幕！！！</translation>
    </message>
    <message>
        <source>The screens would need output boards beyond the last board (144)!!!</source>
        <translation>屏幕所需的輸出板卡超出了最後一塊板卡（144）！！！</translation>
    </message>
    <message>
        <source>The machine type has no background picture or banner channel for this video wall!!!</source>
        <translation>該機器型號沒有此拼接牆的底圖或橫幅通道！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the big screen configuration? Created the original configuration will be lost!!!</source>
        <translation>確定要重新創建大屏配置嗎？創建後原有配置將丟失！！！</translation>
    </message>
    <message>
        <source>Changing the number of video walls rebuilds every wall, input and output with its default settings. Continue?</source>
        <translation>修改拼接數目將以默認設置重建所有拼接牆、輸入和輸出。是否繼續？</translation>
    </message>
    <message>
        <source>    行数：</source>
        <translation>    行數：</translation>
    </message>
    <message>
        <source>    列数：</source>
        <translation>    列數：</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>參數設置</translation>
    </message>
    <message>
        <source>值机名称：</source>
        <translation>值機名稱：</translation>
    </message>
    <message>
        <source>值机名称</source>
        <translation>值機名稱</translation>
    </message>
    <message>
        <source>板卡类型：</source>
        <translation>板卡類型：</translation>
    </message>
    <message>
        <source>输出信源：</source>
        <translation>輸出信源：</translation>
    </message>
    <message>
        <source>窗口一：</source>
        <translation>窗口一：</translation>
    </message>
    <message>
        <source>in 1</source>
        <translation>輸入1</translation>
    </message>
    <message>
        <source>窗口二：</source>
        <translation>窗口二：</translation>
    </message>
    <message>
        <source>in 2</source>
        <translation>輸入2</translation>
    </message>
    <message>
        <source>窗口三：</source>
        <translation>窗口三：</translation>
    </message>
    <message>
        <source>in 3</source>
        <translation>輸入3</translation>
    </message>
    <message>
        <source>窗口四：</source>
        <translation>窗口四：</translation>
    </message>
    <message>
        <source>in 4</source>
        <translation>輸入4</translation>
    </message>
    <message>
        <source>输出口：</source>
        <translation>輸出口：</translation>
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
        <translation>輸入通道：</translation>
    </message>
    <message>
        <source>矩阵配置</source>
        <translation>矩陣配置</translation>
    </message>
    <message>
        <source>输出名称：</source>
        <translation>輸出名稱：</translation>
    </message>
    <message>
        <source>输出名称</source>
        <translation>輸出名稱</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the Monitor configuration? After the completion of the original creation of configuration information will be lost!!!</source>
        <translation>確定要重新創建值機配置嗎？創建後原有配置信息將丟失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to re create the matrix configuration? After the completion of the original creation of configuration information will be lost!!!</source>
        <translation>確定要重新創建矩陣配置嗎？創建後原有配置信息將丟失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the Monitor of the configuration? After editing the original configuration information will be lost!!!</source>
        <translation>確定要修改值機配置嗎？修改後原有配置信息將丟失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the matrix configuration? After editing the original configuration information will be lost!!!</source>
        <translation>確定要修改矩陣配置嗎？修改後原有配置信息將丟失！！！</translation>
    </message>
    <message>
        <source>Screen %1 has no window level ticked! Tick at least one level on the card page; nothing was sent.</source>
        <translation>螢幕%1沒有勾選窗口層次！請在板卡配置頁至少勾選一個層次；未發送任何內容。</translation>
    </message>
    <message>
        <source>The processor has not switched to %1 yet; nothing was sent. Wait until the wall list shows the wall the processor is on, then try again.</source>
        <translation>處理器尚未切換到%1，未發送任何內容。請等待拼接牆列表顯示處理器所在的拼接牆後再試。</translation>
    </message>
    <message>
        <source>The processor did not switch to %1; it stays on %2.</source>
        <translation>處理器未切換到%1，仍停留在%2。</translation>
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
        <translation>場景調用</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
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
        <translation>自定義分辨率</translation>
    </message>
    <message>
        <source>分辨率设置</source>
        <translation>分辨率設置</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>序號</translation>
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
        <translation>有拼接牆或輸出正在使用此分辨率，請先為其選擇其他分辨率！</translation>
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
        <translation>屏幕顯示設置</translation>
    </message>
    <message>
        <source>Screen-1</source>
        <translation>屏幕-1</translation>
    </message>
    <message>
        <source>Signal mark -1</source>
        <translation>信號標記 -1</translation>
    </message>
    <message>
        <source>Signal mark -2</source>
        <translation>信號標記 -2</translation>
    </message>
    <message>
        <source>Signal mark -3</source>
        <translation>信號標記 -3</translation>
    </message>
    <message>
        <source>Signal mark -4</source>
        <translation>信號標記 -4</translation>
    </message>
    <message>
        <source>Signal mark -5</source>
        <translation>信號標記 -5</translation>
    </message>
    <message>
        <source>Signal mark -6</source>
        <translation>信號標記 -6</translation>
    </message>
    <message>
        <source>Signal mark -7</source>
        <translation>信號標記 -7</translation>
    </message>
    <message>
        <source>Signal mark -8</source>
        <translation>信號標記 -8</translation>
    </message>
    <message>
        <source>Signal mark -9</source>
        <translation>信號標記 -9</translation>
    </message>
    <message>
        <source>Signal mark -10</source>
        <translation>信號標記 -10</translation>
    </message>
    <message>
        <source>Signal mark -11</source>
        <translation>信號標記 -11</translation>
    </message>
    <message>
        <source>Signal mark -12</source>
        <translation>信號標記 -12</translation>
    </message>
    <message>
        <source>Signal mark -13</source>
        <translation>信號標記 -13</translation>
    </message>
    <message>
        <source>Signal mark -14</source>
        <translation>信號標記 -14</translation>
    </message>
    <message>
        <source>Signal mark -15</source>
        <translation>信號標記 -15</translation>
    </message>
    <message>
        <source>Signal mark -16</source>
        <translation>信號標記 -16</translation>
    </message>
    <message>
        <source>Video Wall</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>Control screen selection</source>
        <translation>控制屏幕選擇</translation>
    </message>
    <message>
        <source>Output1</source>
        <translation>輸出1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>輸出2</translation>
    </message>
    <message>
        <source>Output3</source>
        <translation>輸出3</translation>
    </message>
    <message>
        <source>Output4</source>
        <translation>輸出4</translation>
    </message>
    <message>
        <source>Text marker</source>
        <translation>字符標記</translation>
    </message>
    <message>
        <source>Label name:</source>
        <translation>標記名稱:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>Text Position</source>
        <translation>字元位置</translation>
    </message>
    <message>
        <source>Interception X Start:</source>
        <translation>截取X起點:</translation>
    </message>
    <message>
        <source>Interception Y Start:</source>
        <translation>截取Y起點:</translation>
    </message>
    <message>
        <source>Display X Start:</source>
        <translation>顯示X起點:</translation>
    </message>
    <message>
        <source>Display Y Start:</source>
        <translation>顯示Y起點:</translation>
    </message>
    <message>
        <source>Screen painting line</source>
        <translation>屏幕畫線</translation>
    </message>
    <message>
        <source>Line Name:</source>
        <translation>線條名稱:</translation>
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
        <translation>X起點:</translation>
    </message>
    <message>
        <source>Y Start:</source>
        <translation>Y起點:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>顏色:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Empty lines</source>
        <translation>清空線條</translation>
    </message>
    <message>
        <source>Empty marker</source>
        <translation>清空標記</translation>
    </message>
    <message>
        <source>Line-</source>
        <translation>線條-</translation>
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
        <translation>屏幕開關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>Spare Use 1</source>
        <translation>備用1</translation>
    </message>
    <message>
        <source>Spare Use 2</source>
        <translation>備用2</translation>
    </message>
    <message>
        <source>Spare Use 3</source>
        <translation>備用3</translation>
    </message>
    <message>
        <source>Spare Use 4</source>
        <translation>備用4</translation>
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
        <translation>邊緣屏蔽</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>邊緣屏蔽</translation>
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
        <translation>打開</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CFGSoftAbout</name>
    <message>
        <source>Form</source>
        <translation>關於軟件</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>關於軟件</translation>
    </message>
    <message>
        <source>版权所有，保留一切权利。</source>
        <translation>版權所有，保留一切權利。</translation>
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
        <translation>軟件功能選擇</translation>
    </message>
    <message>
        <source>软件功能选择</source>
        <translation>軟件功能選擇</translation>
    </message>
    <message>
        <source>拼接数目:</source>
        <translation>拼接數目:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <source>状态:</source>
        <translation>狀態:</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>软件标题:</source>
        <translation>軟件標題:</translation>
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
        <translation>CBD和拼接牆通道共享</translation>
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
        <translation>多機器拼接</translation>
    </message>
    <message>
        <source>流媒体</source>
        <translation>流媒體</translation>
    </message>
    <message>
        <source>切换特效</source>
        <translation>切換特效</translation>
    </message>
    <message>
        <source>预监</source>
        <translation>預監</translation>
    </message>
    <message>
        <source>--&gt;  板卡数目：</source>
        <translation>--&gt;  板卡數目：</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>未啟用</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Restart to complete the set! Now restart it?</source>
        <translation>重啟後設置才能生效！現在重啟嗎？</translation>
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
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>亮度对比度</source>
        <translation>亮度對比度</translation>
    </message>
    <message>
        <source>亮度：</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>对比度：</source>
        <translation>對比度：</translation>
    </message>
    <message>
        <source>饱和度：</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>亮度对比度恢复</source>
        <translation>亮度對比度恢復</translation>
    </message>
    <message>
        <source>亮暗平衡</source>
        <translation>亮暗平衡</translation>
    </message>
    <message>
        <source>亮平衡-红：</source>
        <translation>亮平衡-紅：</translation>
    </message>
    <message>
        <source>暗平衡-红：</source>
        <translation>暗平衡-紅：</translation>
    </message>
    <message>
        <source>亮平衡-绿：</source>
        <translation>亮平衡-綠：</translation>
    </message>
    <message>
        <source>暗平衡-绿：</source>
        <translation>暗平衡-綠：</translation>
    </message>
    <message>
        <source>亮平衡-蓝：</source>
        <translation>亮平衡-藍：</translation>
    </message>
    <message>
        <source>暗平衡-蓝：</source>
        <translation>暗平衡-藍：</translation>
    </message>
    <message>
        <source>亮暗平衡恢复</source>
        <translation>亮暗平衡恢復</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the brightness and contrast? Luminance contrast on the recovered, the original data will be lost!!!</source>
        <translation>確定要恢復亮度對比度嗎？恢復後原有資料將丟失！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the balance of light and dark? Recovery of bright and dark balance, the original settings will be lost!!!</source>
        <translation>確定要恢復亮暗平衡嗎？恢復後原有設置將丟失！！！</translation>
    </message>
</context>
<context>
    <name>CFGSoureSize</name>
    <message>
        <source>Window top</source>
        <translation type="vanished">視窗上</translation>
    </message>
    <message>
        <source>Window right</source>
        <translation type="vanished">視窗右</translation>
    </message>
    <message>
        <source>Window bottom</source>
        <translation type="vanished">視窗下</translation>
    </message>
    <message>
        <source>Content left</source>
        <translation type="vanished">內容左</translation>
    </message>
    <message>
        <source>Content top</source>
        <translation type="vanished">內容上</translation>
    </message>
    <message>
        <source>Content right</source>
        <translation type="vanished">內容右</translation>
    </message>
    <message>
        <source>Content bottom</source>
        <translation type="vanished">內容下</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>信源設置</translation>
    </message>
    <message>
        <source>信源设置</source>
        <translation>信源設置</translation>
    </message>
    <message>
        <source>窗口设置</source>
        <translation>窗口設置</translation>
    </message>
    <message>
        <source>起点X：</source>
        <translation>起點X：</translation>
    </message>
    <message>
        <source>起点Y：</source>
        <translation>起點Y：</translation>
    </message>
    <message>
        <source>终点X：</source>
        <translation>終點X：</translation>
    </message>
    <message>
        <source>终点Y：</source>
        <translation>終點Y：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>内容设置</source>
        <translation>內容設置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the input channel content size? After modification the original content size will change!!!</source>
        <translation>確定要修改輸入通道的內容大小嗎？修改後原有內容大小將改變！！！</translation>
    </message>
    <message>
        <source>Are you sure you want to modify the input window size? After modification the original window size will change!!!</source>
        <translation>確定要修改輸入窗口大小嗎？修改後原有窗口大小將改變！！！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The start lies past the end! Each start must not be greater than its end; nothing was sent.</source>
        <translation>起始超過了結束！每個起始值不能大於其結束值；未發送任何內容。</translation>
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
        <translation>切換特效</translation>
    </message>
    <message>
        <source>Initialize Configuration</source>
        <translation>初始化配置</translation>
    </message>
    <message>
        <source>The number of window effects:</source>
        <translation>特效窗口數量:</translation>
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
        <translation>回環輸入通道:</translation>
    </message>
    <message>
        <source>Trigger inputs:</source>
        <translation>觸發輸入:</translation>
    </message>
    <message>
        <source>Trigger output channels:</source>
        <translation>觸發輸出通道:</translation>
    </message>
    <message>
        <source>Prepare output channels:</source>
        <translation>預備輸出通道:</translation>
    </message>
    <message>
        <source>Display output channels:</source>
        <translation>顯示輸出通道:</translation>
    </message>
    <message>
        <source>Switcher boards ID:</source>
        <translation>切換板ID:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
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
        <translation>左百葉窗</translation>
    </message>
    <message>
        <source>right2</source>
        <translation>右百葉窗</translation>
    </message>
    <message>
        <source>down</source>
        <translation>下百葉窗</translation>
    </message>
    <message>
        <source>center</source>
        <translation>中心彈出</translation>
    </message>
    <message>
        <source>circle</source>
        <translation>圓心彈出</translation>
    </message>
    <message>
        <source>circle2</source>
        <translation>圓心收縮</translation>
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
        <translation>透霧功能</translation>
    </message>
    <message>
        <source>Serial connection</source>
        <translation>串口連接</translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>Select stitching unit</source>
        <translation>選擇拼接單元</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>全不選</translation>
    </message>
    <message>
        <source>Close screen</source>
        <translation>關閉屏幕</translation>
    </message>
    <message>
        <source>Open screen</source>
        <translation>打開屏幕</translation>
    </message>
    <message>
        <source>Throughfog switch</source>
        <translation>透霧開關</translation>
    </message>
    <message>
        <source>Illumination switch</source>
        <translation>低照度開關</translation>
    </message>
    <message>
        <source>Function control through the fog</source>
        <translation>透霧功能控制</translation>
    </message>
    <message>
        <source>Thermostat open</source>
        <translation>恆溫開</translation>
    </message>
    <message>
        <source>Thermostat Close</source>
        <translation>恆溫關</translation>
    </message>
    <message>
        <source>Common Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Temperature real-time display On/Off</source>
        <translation>溫度實時顯示開/關</translation>
    </message>
    <message>
        <source>Signal source</source>
        <translation>信號源</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜單</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>確定</translation>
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
        <translation>屏幕編號</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>斷開</translation>
    </message>
    <message>
        <source>  Serial ports Busy!!!    </source>
        <translation>  串口被佔用!!!    </translation>
    </message>
    <message>
        <source>The serial port %1 cannot be opened: %2</source>
        <translation>無法打開串口 %1: %2</translation>
    </message>
    <message>
        <source>The serial port %1 was lost: nothing more reaches the display units. Press &quot;Connection&quot; again.</source>
        <translation>串口 %1 已斷開，命令已無法送達拼接單元。請重新點擊「連接」。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>對不起，您沒有該功能的操作權限！</translation>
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
        <translation>使用者權限管理</translation>
    </message>
    <message>
        <source>登陆帐户：</source>
        <translation>登入帳戶：</translation>
    </message>
    <message>
        <source>编辑帐户：</source>
        <translation>編輯帳戶：</translation>
    </message>
    <message>
        <source>权限分配</source>
        <translation>權限分配</translation>
    </message>
    <message>
        <source>软件权限</source>
        <translation>軟體權限</translation>
    </message>
    <message>
        <source>文件导入</source>
        <translation>檔案匯入</translation>
    </message>
    <message>
        <source>文件导出</source>
        <translation>檔案匯出</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>软件功能选择</source>
        <translation>軟體功能選擇</translation>
    </message>
    <message>
        <source>设备权限</source>
        <translation>裝置權限</translation>
    </message>
    <message>
        <source>拼接配置</source>
        <translation>拼接設定</translation>
    </message>
    <message>
        <source>输入卡</source>
        <translation>輸入卡</translation>
    </message>
    <message>
        <source>CBD配置</source>
        <translation>CBD設定</translation>
    </message>
    <message>
        <source>底图</source>
        <translation>底圖</translation>
    </message>
    <message>
        <source>场景循环</source>
        <translation>場景循環</translation>
    </message>
    <message>
        <source>字符标注</source>
        <translation>字元標註</translation>
    </message>
    <message>
        <source>添加分辨率</source>
        <translation>新增解析度</translation>
    </message>
    <message>
        <source>初始化模式</source>
        <translation>初始化模式</translation>
    </message>
    <message>
        <source>屏控设置</source>
        <translation>屏控設定</translation>
    </message>
    <message>
        <source>颜色调整</source>
        <translation>顏色調整</translation>
    </message>
    <message>
        <source>边缘屏蔽</source>
        <translation>邊緣遮蔽</translation>
    </message>
    <message>
        <source>信号预览</source>
        <translation>訊號預覽</translation>
    </message>
    <message>
        <source>修改分辨率</source>
        <translation>修改解析度</translation>
    </message>
    <message>
        <source>拼接墙权限</source>
        <translation>拼接牆權限</translation>
    </message>
    <message>
        <source>拼接控制墙选择：  </source>
        <translation>拼接控制牆選擇：  </translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>保存场景</source>
        <translation>儲存場景</translation>
    </message>
    <message>
        <source>调用场景</source>
        <translation>調用場景</translation>
    </message>
    <message>
        <source>删除场景</source>
        <translation>刪除場景</translation>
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
        <translation>切換訊號</translation>
    </message>
    <message>
        <source>开窗</source>
        <translation>開窗</translation>
    </message>
    <message>
        <source>移动窗口</source>
        <translation>移動視窗</translation>
    </message>
    <message>
        <source>关窗</source>
        <translation>關窗</translation>
    </message>
    <message>
        <source>保存权限</source>
        <translation>儲存權限</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>全部選擇</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>旧密码：</source>
        <translation>舊密碼：</translation>
    </message>
    <message>
        <source>新密码：</source>
        <translation>新密碼：</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Active User:</source>
        <translation>目前帳戶：</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <source>Password Error</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Password is not the same!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>密碼修改成功！</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>Del User</source>
        <translation>刪除使用者</translation>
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
        <translation>新增使用者</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>确认密码：</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This user already exists!</source>
        <translation>該使用者已存在！</translation>
    </message>
    <message>
        <source>Password is not the same!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>新增使用者</translation>
    </message>
</context>
<context>
    <name>CFGVedeoPlayer</name>
    <message>
        <source>Dialog</source>
        <translation>對話框</translation>
    </message>
    <message>
        <source>IPC Player</source>
        <translation>網絡攝像機播放</translation>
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
        <translation>位置精調</translation>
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
        <translation>確定</translation>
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
        <translation>視窗至少為 %1 x %2 像素：x1 至少為 x0 + %1，y1 至少為 y0 + %2。</translation>
    </message>
</context>
<context>
    <name>CFGcbdConfig</name>
    <message>
        <source>%1 has no area %2 now: nothing was written.</source>
        <translation>%1 現在沒有區域 %2：未寫入任何內容。</translation>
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
        <translation>四畫面區域配置</translation>
    </message>
    <message>
        <source>Initialize Configuration</source>
        <translation>初始化配置</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>數量:</translation>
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
        <translation>板卡設置</translation>
    </message>
    <message>
        <source>Card ID:</source>
        <translation>板卡ID:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>機器ID:</translation>
    </message>
    <message>
        <source>Input Port1:</source>
        <translation>輸入端口1:</translation>
    </message>
    <message>
        <source>Input Port2:</source>
        <translation>輸入端口2:</translation>
    </message>
    <message>
        <source>Input Port3:</source>
        <translation>輸入端口3:</translation>
    </message>
    <message>
        <source>Input Port4:</source>
        <translation>輸入端口4:</translation>
    </message>
    <message>
        <source>Output Port:</source>
        <translation>輸出端口:</translation>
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
        <translation>環入配置</translation>
    </message>
    <message>
        <source>Loop In Port1:</source>
        <translation>環入端口1:</translation>
    </message>
    <message>
        <source>Loop In Machine:</source>
        <translation>環入機器:</translation>
    </message>
    <message>
        <source>Loop In Port2:</source>
        <translation>環入端口2:</translation>
    </message>
    <message>
        <source>Loop In Port3:</source>
        <translation>環入端口3:</translation>
    </message>
    <message>
        <source>Loop In Port4:</source>
        <translation>環入端口4:</translation>
    </message>
</context>
<context>
    <name>CFGconfigEDID</name>
    <message>
        <source>Form</source>
        <translation>EDID設置</translation>
    </message>
    <message>
        <source>EDID设置</source>
        <translation>EDID設置</translation>
    </message>
    <message>
        <source>载入 EDID</source>
        <translation>載入 EDID</translation>
    </message>
    <message>
        <source>默认EDID</source>
        <translation>預設EDID</translation>
    </message>
    <message>
        <source>基本</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>高級</translation>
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
        <translation>總像素：</translation>
    </message>
    <message>
        <source>活动像素：</source>
        <translation>活動像素：</translation>
    </message>
    <message>
        <source>消隐：</source>
        <translation>消隱：</translation>
    </message>
    <message>
        <source>起始：</source>
        <translation>起始：</translation>
    </message>
    <message>
        <source>同步宽度：</source>
        <translation>同步寬度：</translation>
    </message>
    <message>
        <source>同步极性：</source>
        <translation>同步極性：</translation>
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
        <translation>像素時鐘：</translation>
    </message>
    <message>
        <source>(10kHz)</source>
        <translation>(10kHz)</translation>
    </message>
    <message>
        <source>写入板卡</source>
        <translation>寫入板卡</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>open file</source>
        <translation>打開檔案</translation>
    </message>
    <message>
        <source>bin file(*.bin);;All file(*.*)</source>
        <translation>bin 檔案(*.bin);;所有檔案(*.*)</translation>
    </message>
    <message>
        <source>EDID Data error!!!</source>
        <translation>EDID資料錯誤！！！</translation>
    </message>
    <message>
        <source>The EDID file is damaged (header or checksum)! Nothing was loaded.</source>
        <translation>EDID檔案已損壞（檔頭或校驗和錯誤）！未載入任何內容。</translation>
    </message>
    <message>
        <source>The timing has no pixels! Set the active pixels first.</source>
        <translation>時序沒有像素！請先設置活動像素。</translation>
    </message>
    <message>
        <source>EDID not written: the processor is not connected or sending is locked!</source>
        <translation>EDID未寫入：未連接處理器或發送已鎖定！</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>EDID Write successfully! Please unplug and plug the source once to re-identify! ! !</source>
        <translation>EDID寫入成功！請拔插一次訊號源以重新識別！！！</translation>
    </message>
    <message>
        <source>No processor is connected: the timing was kept for this input, no board was written.</source>
        <translation>未連接處理器：已為此輸入保存時序，未寫入任何板卡。</translation>
    </message>
    <message>
        <source>The EDID was not written whole: the link went down while its frames were sent. Write it again once the link is back.</source>
        <translation>EDID 未完整寫入：發送期間鏈路已斷開。請在鏈路恢復後重新寫入。</translation>
    </message>
    <message>
        <source>No input is chosen: nothing was written.</source>
        <translation>未選擇輸入：未寫入任何內容。</translation>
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
        <translation>提示框開啟期間未放下任何內容；請在它關閉後重新拖動。</translation>
    </message>
</context>
<context>
    <name>ExternTile</name>
    <message>
        <source>ModifyName</source>
        <translation>修改名稱</translation>
    </message>
    <message>
        <source>Source Type</source>
        <translation>信號類型</translation>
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
        <translation>解析度</translation>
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
        <translation>無法打開矩陣串口 %1：場景 %2 未調用。</translation>
    </message>
    <message>
        <source>The matrix&apos;s serial port %1 cannot be opened: %2 was not switched onto %3.</source>
        <translation>無法打開矩陣串口 %1：%2 未切換到 %3。</translation>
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
        <translation>修改名稱</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Determine</source>
        <translation>確定</translation>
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
        <translation>採集區域</translation>
    </message>
</context>
<context>
    <name>ProcessorSearch</name>
    <message>
        <source>No processor answered the search.</source>
        <translation>沒有處理器應答搜尋。</translation>
    </message>
</context>
<context>
    <name>QLinkSetting</name>
    <message>
        <source>Dialog</source>
        <translation>連接設定</translation>
    </message>
    <message>
        <source>连接设置</source>
        <translation>連接設定</translation>
    </message>
    <message>
        <source>网络</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>设备地址:</source>
        <translation>設備位址:</translation>
    </message>
    <message>
        <source>返回</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>网卡选择:</source>
        <translation>網卡選擇:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>串列埠</translation>
    </message>
    <message>
        <source>COM:</source>
        <translation>COM:</translation>
    </message>
    <message>
        <source>波特率:</source>
        <translation>鮑率:</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>IP地址:</source>
        <translation>IP位址:</translation>
    </message>
    <message>
        <source>修改IP</source>
        <translation>修改IP</translation>
    </message>
    <message>
        <source>子网掩码:</source>
        <translation>子網路遮罩:</translation>
    </message>
    <message>
        <source> 子网掩码</source>
        <translation> 子網路遮罩</translation>
    </message>
    <message>
        <source>网关:</source>
        <translation>閘道:</translation>
    </message>
    <message>
        <source>修改网关</source>
        <translation>修改閘道</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>請輸入有效的IP位址！</translation>
    </message>
    <message>
        <source>Successfully modified!</source>
        <translation>修改成功！</translation>
    </message>
    <message>
        <source>Are you sure you want to change the network card?</source>
        <translation>確定要更換網卡嗎？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>(Single)</source>
        <translation>(單屏)</translation>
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
        <translation>監視器 </translation>
    </message>
    <message>
        <source>MatrixOutput</source>
        <translation>矩陣輸出</translation>
    </message>
    <message>
        <source>VideoWall</source>
        <translation>拼接牆</translation>
    </message>
    <message>
        <source>Switcher </source>
        <translation>切換器 </translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>監視器</translation>
    </message>
    <message>
        <source>Matrix</source>
        <translation>矩陣</translation>
    </message>
    <message>
        <source>Warning:</source>
        <translation>警告：</translation>
    </message>
    <message>
        <source>The program is running!</source>
        <translation>程式正在執行！</translation>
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
        <translation>登入</translation>
    </message>
    <message>
        <source>处理器控制软件</source>
        <translation>處理器控制軟體</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>密码：</source>
        <translation>密碼：</translation>
    </message>
    <message>
        <source>连接方式：</source>
        <translation>連線方式：</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>通信模式</source>
        <translation>通訊模式</translation>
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
        <translation>使用者名稱或密碼錯誤！</translation>
    </message>
    <message>
        <source>Connection failed, please check device status and network communication!</source>
        <translation>連線失敗，請檢查裝置狀態和網路通訊！</translation>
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
        <translation>%1 當時不在處理器的牆中（當時牆數：%2）：未發送任何內容。</translation>
    </message>
    <message>
        <source>%1 has no input to open a window on: no window was opened.</source>
        <translation>%1 沒有可用於開窗的輸入源：未開啟任何視窗。</translation>
    </message>
    <message>
        <source>No free window is left on this wall: no window was opened.</source>
        <translation>此牆已沒有空閒視窗：未開啟任何視窗。</translation>
    </message>
    <message>
        <source>The camera&apos;s address is not a plain RTSP address (rtsp://...): nothing was sent.</source>
        <translation>攝影機位址不是普通的 RTSP 位址（rtsp://...）：未發送任何內容。</translation>
    </message>
    <message>
        <source>The input dropped does not name an input for each of the %1 windows of the group: nothing was sent.</source>
        <translation>拖入的輸入源未為組內 %1 個視窗各指定一個輸入源：未發送任何內容。</translation>
    </message>
    <message>
        <source>The input chosen is not among the %1 inputs of %2 now: nothing was sent.</source>
        <translation>所選輸入源目前不在 %2 的 %1 個輸入源中：未發送任何內容。</translation>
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
        <translation>儲存場景</translation>
    </message>
    <message>
        <source>场景序号：</source>
        <translation>場景序號：</translation>
    </message>
    <message>
        <source>场景名称：</source>
        <translation>場景名稱：</translation>
    </message>
    <message>
        <source>场景描述</source>
        <translation>場景描述</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Scene_%1</source>
        <translation>場景_%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Please enter the correct serial numbers</source>
        <translation>請輸入正確的序號</translation>
    </message>
</context>
<context>
    <name>ScreenPanelButton</name>
    <message>
        <source>No. %1</source>
        <translation>編號 %1</translation>
    </message>
</context>
<context>
    <name>ScreenPower</name>
    <message>
        <source>The link went down: screens %1 were not switched.</source>
        <translation>鏈路已斷開：螢幕 %1 未切換。</translation>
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
        <translation>未發送任何內容：未連接處理器或發送已鎖定！</translation>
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
        <translation>拼接牆 %1</translation>
    </message>
    <message>
        <source>the number of walls</source>
        <translation>拼接牆數量</translation>
    </message>
    <message>
        <source>the end of the read of %1</source>
        <translation>%1 的讀取結束應答</translation>
    </message>
    <message>
        <source>the input count of %1</source>
        <translation>%1 的輸入數量</translation>
    </message>
    <message>
        <source>input %1 of %2</source>
        <translation>%2 的輸入 %1</translation>
    </message>
    <message>
        <source>the layout of %1</source>
        <translation>%1 的佈局</translation>
    </message>
    <message>
        <source>screens %1 of %2</source>
        <translation>%2 的螢幕 %1</translation>
    </message>
    <message>
        <source>CBD areas %1 of %2</source>
        <translation>%2 的 CBD 區域 %1</translation>
    </message>
    <message>
        <source>the background picture of %1</source>
        <translation>%1 的背景圖片</translation>
    </message>
    <message>
        <source>the banner of %1</source>
        <translation>%1 的橫幅</translation>
    </message>
    <message>
        <source>the display units&apos; control reported with %1</source>
        <translation>隨 %1 上報的顯示單元控制</translation>
    </message>
    <message>
        <source>the custom output timing reported with %1</source>
        <translation>隨 %1 上報的自訂輸出時序</translation>
    </message>
    <message>
        <source>preview boards %1 reported with %2</source>
        <translation>隨 %2 上報的預監回顯板 %1</translation>
    </message>
    <message>
        <source>window %1</source>
        <translation>視窗 %1</translation>
    </message>
    <message>
        <source>scene %1 &quot;%2&quot;</source>
        <translation>場景 %1「%2」</translation>
    </message>
    <message>
        <source>The processor did not list these of %1, also when asked again, so they were taken off: %2.</source>
        <translation>再次詢問後處理器仍未列出%1的以下項目，已將其移除：%2。</translation>
    </message>
    <message>
        <source>Sync Data Failed!!!</source>
        <translation>同步數據失敗!!!</translation>
    </message>
    <message>
        <source>The processor did not answer: %1 could not be read.</source>
        <translation>處理器未應答：未能讀取 %1。</translation>
    </message>
    <message>
        <source>%1 could not be read: the processor answered the read, but answers of it were lost on the way.</source>
        <translation>未能讀取 %1：處理器已應答讀取，但部分應答在途中遺失。</translation>
    </message>
    <message>
        <source>Lost on the way, also when asked again: %1.</source>
        <translation>再次詢問後仍在途中遺失：%1。</translation>
    </message>
    <message>
        <source>Not answered, also when asked again: %1.</source>
        <translation>再次詢問後仍未應答：%1。</translation>
    </message>
    <message>
        <source>The processor did not answer: the window list of %1 could not be refreshed. Nothing was taken off it.</source>
        <translation>處理器未應答：未能刷新 %1 的窗口列表，其中的內容均未移除。</translation>
    </message>
    <message>
        <source>The processor did not answer: the scene list of %1 could not be refreshed. Nothing was taken off it.</source>
        <translation>處理器未應答：未能刷新 %1 的場景列表，其中的內容均未移除。</translation>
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
        <translation>屏控：開</translation>
    </message>
    <message>
        <source>模式调用</source>
        <translation>模式調用</translation>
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
        <translation>屏控：關</translation>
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
        <translation>對不起，您沒有該功能的操作權限！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Whether to replace the existing mode?</source>
        <translation>是否取代已有模式？</translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation>屏幕 %1</translation>
    </message>
    <message>
        <source>The input dragged is not on the video wall shown.</source>
        <translation>拖動的輸入源不在當前顯示的拼接牆上。</translation>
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
        <translation>預覽</translation>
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
        <translation>對不起，您沒有該功能的操作權限！</translation>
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
        <translation>共享區域</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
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
        <translation>鎖定</translation>
    </message>
    <message>
        <source>PreView</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>switcher</source>
        <translation>切換特效</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>加入輸出組</translation>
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
        <translation>無效的輸入源！</translation>
    </message>
</context>
<context>
    <name>WorkWinFrame</name>
    <message>
        <source>Window %1 was closed or replaced on the canvas meanwhile: nothing was sent.</source>
        <translation>視窗 %1 在此期間已在畫布上關閉或被取代：未傳送任何內容。</translation>
    </message>
    <message>
        <source>Window %1 was closed or replaced on the canvas during the drag: its move was not sent.</source>
        <translation>視窗 %1 在拖曳期間已在畫布上關閉或被取代：其移動未傳送。</translation>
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
        <translation>輸出組</translation>
    </message>
    <message>
        <source>Primit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>對不起，您沒有該功能的操作權限！</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Delete Output Group</source>
        <translation>刪除輸出組</translation>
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
        <translation>對不起，您沒有該功能的操作權限！</translation>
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
        <translation>共享區域</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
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
        <translation>鎖定</translation>
    </message>
    <message>
        <source>PreView</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>switcher</source>
        <translation>切換特效</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>加入輸出組</translation>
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
        <translation>無效的輸入源！</translation>
    </message>
</context>
<context>
    <name>YZKSignalPreview</name>
    <message>
        <source>信号源通道名称</source>
        <translation>信號源通道名稱</translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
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
        <translation>對話框</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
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
        <translation>板卡類型：</translation>
    </message>
    <message>
        <source>2 to 4</source>
        <translation>2轉4</translation>
    </message>
    <message>
        <source>4 to 4</source>
        <translation>4轉4</translation>
    </message>
    <message>
        <source>Polling</source>
        <translation>輪詢</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設置</translation>
    </message>
    <message>
        <source>IPSetting</source>
        <translation>IP設置</translation>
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
        <translation>啟用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>復位</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序號</translation>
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
        <translation>無法發送搜索：沒有可用的網絡。</translation>
    </message>
    <message>
        <source>Null</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>cbdSplitWidget</name>
    <message>
        <source>Form</source>
        <translation>窗體</translation>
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
        <translation>權限</translation>
    </message>
    <message>
        <source>I&apos;m sorry you do not have the function of operating authority!</source>
        <translation>對不起，您沒有該功能的操作權限！</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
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
        <translation>還原</translation>
    </message>
    <message>
        <source>Maxsize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>窗體</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Card ID:</source>
        <translation>卡號：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP位址：</translation>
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
        <translation>子網掩碼：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>網關：</translation>
    </message>
    <message>
        <source>Please enter a valid address!</source>
        <translation>請輸入有效的地址！</translation>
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
        <translation>配置導入</translation>
    </message>
    <message>
        <source>配置导入</source>
        <translation>配置導入</translation>
    </message>
    <message>
        <source>拼接墙: </source>
        <translation>拼接牆: </translation>
    </message>
    <message>
        <source>导入到机器</source>
        <translation>導入到機器</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Video Wall </source>
        <translation>拼接牆 </translation>
    </message>
    <message>
        <source>输入通道</source>
        <translation>輸入通道</translation>
    </message>
    <message>
        <source>This wall was never read from a processor: the backup holds a default layout for it, not the processor&apos;s. It is not imported to the machine.</source>
        <translation>此拼接牆從未從處理器讀取：備份中是它的預設佈局，而不是處理器的佈局。導入到機器時不發送此牆。</translation>
    </message>
</context>
<context>
    <name>BackupUpload</name>
    <message>
        <source>A backup is already being sent to the processor: this one was not started.</source>
        <translation>已有一個備份正在發送到處理器：這次的未開始。</translation>
    </message>
    <message>
        <source>The backup was not sent whole: the link went down while it was sent to the processor. Import it again once the link is back.</source>
        <translation>備份未完整發送：發送到處理器期間鏈路斷開。鏈路恢復後請重新導入。</translation>
    </message>
</context>
</TS>
