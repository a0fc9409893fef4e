<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>G-code 파일을 쓸 수 없습니다(%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>디스크에 있던 파일은 이전 내용을 그대로 유지합니다.</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>다음 파일의 이전 내용을 되돌리지 못했습니다(%2):
%1
이전 내용의 사본은 다음 위치에 있습니다:
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>저장할 슬라이싱된 G-code가 없습니다. 모델을 다시 슬라이스한 후 저장하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>G-code 파일 %1의 내용을 읽을 수 없습니다. 변경된 내용은 없습니다.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>파일 %1에는 표시할 G-code 이동 명령이 없습니다. 변경된 내용은 없습니다.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 재료와 %2 재료는 함께 출력할 수 없습니다. 카트리지 중 하나에 다른 재료를 선택하십시오.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 재료와 %2 재료를 함께 출력하기는 어려우며 실패할 수 있습니다. 슬라이싱은 계속 진행됩니다.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>설정 파일을 읽을 수 없어 "%1"에 보관해 두었습니다. 프로그램은 기본 설정으로 시작합니다.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsNotWritable</source>
        <translation>설정 파일 %1에 쓸 수 없으므로 프로그램에서 선택한 내용을 저장할 수 없습니다. 이 경로를 쓰기 가능한 파일로 만든 후(또는 그 자리에 있는 항목을 제거한 후) 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>프린터 모델 "%1"의 구성이 불완전합니다. 장치 설정 파일이 없습니다. 프린터 모델을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>프린터 모델 "%1"의 구성이 불완전합니다. 프린터 목록(list.ini)이 없거나 비어 있습니다. 프린터 모델을 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsgR</source>
        <translation>프로그램을 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>복제 출력 모드</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>빠른 속도 - 낮은 품질</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>보통 속도 - 보통 품질</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>저소음 - 보통 품질</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>느린 속도 - 높은 품질</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>간편 모드</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>간편 모드로 전환하시겠습니까? 모든 카트리지에 해당 재료의 간편 모드 프리셋이 적용됩니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>고급 모드로 전환하시겠습니까? 마지막으로 사용한 고급 프로필을 불러옵니다.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>설정 모드가 변경되었습니다.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>모든 카트리지의 프로필을 원래 값으로 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>프로필이 초기화되었습니다.</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>이 프로필은 이 카트리지에 사용할 수 없습니다. 프로필 파일이 아니거나, 이 프린터 모델에서 선택할 수 없는 재료의 프로필입니다.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>프로필을 가져왔습니다.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>MainMsg_ResetFailed</source>
        <translation>프로필을 초기화하지 못했습니다. 프로필은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>%1 프린터 모델의 프로필을 불러오지 못했습니다. %2 프린터 모델을 계속 사용합니다.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>프로필을 내보냈습니다.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>레이어&lt;br/&gt;색상</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D 모델 열기</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3D 모델을 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>"%1" 파일을 불러오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>모델이 500 mm보다 큽니다. 출력 영역에 맞게 축소합니다.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>모델이 5 mm보다 작습니다. 인치 단위로 그린 모델입니까? 25.4배로 확대하려면 [예]를 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>저장할 모델이 없습니다.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>출력 영역을 벗어난 모델이 있습니다. 먼저 모델을 영역 안으로 옮기십시오.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>모델을 저장했습니다.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>모델을 저장하지 못했습니다. 다음 파일에 쓸 수 없습니다(%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 파일이 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>다음 파일이 이미 있습니다:
%1
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>먼저 모델을 불러오십시오.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>출력하기 전에 모델 파일을 여십시오.</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>이 G-code 파일은 %1용으로 만든 파일이 아닙니다. 이 프린터에 맞게 모델을 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>선택된 프린터가 없습니다. 프린터 목록에서 프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>프린터 웹 페이지는 네트워크 프린터에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>프린터 %1 (%2)에서 응답이 없습니다. 프린터가 켜져 있고 네트워크에 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>프린터 %1의 주소 %2은(는) 사용할 수 없습니다. 각 부분은 앞에 0이 없는 0에서 255 사이의 숫자여야 합니다. 프린터 목록에서 이 프린터를 삭제한 다음 주소로 다시 추가하십시오.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>USB 프린터를 찾을 수 없습니다. 프린터가 연결되어 있고 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>프린터가 선택한 모델과 다른 모델입니다. 출력하기 전에 이 프린터의 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>복제 출력을 하려면 두 카트리지에 같은 재료가 있어야 합니다.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>이 G-code 파일에는 프린터 카트리지에 있는 %1 재료가 아닌 다른 재료가 필요합니다. 카트리지를 교체하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>출력에 필요한 카트리지가 감지되지 않았습니다. 카트리지를 장착한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>카트리지의 재료가 출력 설정의 재료와 다릅니다. 카트리지나 설정을 변경하십시오.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>빌드 플레이트가 비어 있고 깨끗합니다.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>프린터가 현재 상태에서는 작업을 받을 수 없습니다. 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>프린터가 출력할 준비가 되지 않았습니다. 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>프린터가 응답하지 않습니다. 프린터가 켜져 있고 네트워크에 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>출력하기 전에 베드 레벨링이 필요합니다. 프린터에서 베드 레벨링을 진행하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>출력하기 전에 노즐 보정이 필요합니다. 프린터에서 노즐을 보정하십시오.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>출력 작업을 전송하고 있습니다. 전송이 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>프린터 확인 중...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>G-code 파일을 저장했습니다.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>먼저 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>모델의 일부 벽이 노즐로 출력할 수 있는 두께보다 얇습니다. 출력물에서 해당 부분이 빠지거나 약해질 수 있습니다.</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>모델에 서포트 없이는 제대로 출력되지 않을 수 있는 오버행이 있습니다. 서포트 사용을 권장합니다.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>이 경고를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>래프트 경로가 매우 짧아 래프트가 빌드 플레이트에 잘 붙지 않을 수 있습니다. 브림을 사용하거나 래프트 여백을 늘리는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>저장된 G-code 파일로 출력할 때는 이메일 알림과 웹 카메라를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>G-code 파일을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code 저장</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>G-code 열기</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>디스크에 이미 있는 파일은 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 파일은 프로필 파일이 아닙니다. 프로필 설정이 하나도 없습니다. 사용 중인 프로필을 그대로 유지했습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>%1 프로필을 가져오지 않았습니다. 설정 %2의 값(%3)으로는 출력할 수 없습니다. 사용 중인 프로필을 그대로 유지했습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>파일 %1의 내용을 읽을 수 없습니다. 프로필은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>프린터 파일 %1에 사용할 수 있는 카트리지 수가 지정되어 있지 않습니다. 프로필은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>프로필을 %1에 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>%1 파일에 종료 코드가 없습니다. 종료 코드 없이 만든 작업은 히터와 모터를 켜 둔 채로 끝나므로 프린터 모델을 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>%1 파일에 "%2" 줄이 있는데, 프린터가 의도대로 실행할 수 없는 줄입니다. 헤드를 움직이거나 위치 또는 온도를 정하는 명령에 숫자가 빠져 있습니다. 프린터 모델을 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>%1 파일에 %2자보다 긴 줄이 있습니다. 어떤 G-code 줄에도 필요한 길이를 훨씬 넘습니다: "%3". 프린터 모델을 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>%1 파일의 %2 설정이 %3자보다 깁니다. 어떤 설정에도 필요 없는 길이입니다. 파일을 읽지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>프로필 %1에 다음 설정의 값이 없으며, 이 설정들에는 기본값도 없습니다: %2. 프로필은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>프린터 모델 이름 %1에 해당하는 폴더가 설치된 프린터 모델 중에 없습니다. 프로필은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>프로필을 저장하지 못했습니다(%2):
%1</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>디스크에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>열린 파일이 너무 많습니다</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>같은 이름의 폴더가 있습니다</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>폴더가 없습니다</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>링크가 순환하거나 너무 많이 이어집니다</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>이 디스크에 담기에는 파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>디스크를 읽거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>공유 폴더에 다른 사용자가 만든 링크이므로 따라가지 않습니다</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>파일이 사용 중입니다: 다른 저장이 이 파일을 쓰고 있습니다</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>이 저장의 다른 파일이 같은 파일로 이어집니다</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>일반 파일이 아닌 특수 파일(파이프 등)의 이름입니다</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>다른 프로그램이 이 파일을 잠가 두었습니다(읽거나 쓰고 있을 수 있습니다)</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>질문받은 파일이 더 이상 이 이름에 있지 않습니다. 지금 있는 파일에 대해 확인하려면 다시 저장하십시오</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>질문 후에 파일이 변경되었습니다. 현재 파일에 대해 다시 확인하려면 다시 저장하십시오</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>시스템 오류 %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>다음 파일은 이미 새 파일로 바뀌었습니다:
%1
나머지 파일은 이전 내용을 유지합니다.</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>저장을 시작한 뒤 다른 프로그램이 이 이름으로 파일을 만들었습니다. 바꿀지 확인하려면 다시 저장하십시오</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>파일 불러오는 중..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>후처리 중..</translation>
    </message>
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>한 줄이 이 프로그램이 읽을 수 있는 최대치인 %1바이트보다 깁니다</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>좌표 (%1, %2, %3)이(가) 숫자가 아니거나 %4 mm를 넘습니다</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>파일이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>%1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1은(는) 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1이(가) 비어 있습니다</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1은(는) STL, PLY, OBJ, AMF 파일이 아닙니다</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>%1을(를) 읽을 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>불러오기가 취소되었습니다</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>파일에 삼각형이 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>AMF 텍스트가 이 프로그램이 읽을 수 있는 최대치인 %1보다 큽니다</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>zip 압축 파일에 모델 파일이 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1은(는) AMF 텍스트도, 읽을 수 있는 zip 압축 파일도 아닙니다</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>zip 압축 파일이 손상되었습니다</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>zip 압축 파일 안의 %1은(는) 암호화되어 있습니다</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>zip 압축 파일 안의 %1을(를) 풀 수 없습니다 (방식 %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>zip 압축 파일 안의 %1은(는) 풀면 이 프로그램이 읽을 수 있는 최대치인 %2보다 커집니다</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>zip 압축 파일 안의 %1이(가) 손상되었습니다 (오류 %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>zip 압축 파일 안의 %1이(가) 손상되었습니다 (체크섬)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>AMF 텍스트의 요소가 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>AMF 객체 %1에 삼각형이 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>AMF 텍스트가 올바른 XML이 아닙니다 (%1행, %2열)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>AMF 텍스트를 해석할 메모리가 부족합니다</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>AMF 텍스트에 객체가 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>AMF 객체 %1의 삼각형 %2이(가) 꼭짓점 %3을(를) 가리키지만 객체의 꼭짓점은 %4개입니다</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>AMF 객체 %1의 삼각형 %2이(가) 숫자가 아닌 꼭짓점을 가리킵니다. 객체의 꼭짓점은 %3개입니다</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>%1번째 줄의 면 꼭짓점 %2이(가) 가리키는 점이 없습니다 (점은 %3개)</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>PLY 헤더에 end_header 줄이 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>PLY 파일에 vertex 요소나 face 요소가 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>PLY 요소 %1의 개수가 음수입니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>PLY 속성 %1의 형식을 이 프로그램이 알지 못합니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>속성이 없는 PLY vertex 또는 face 요소가 있습니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>PLY 헤더가 꼭짓점 %1개와 면 %2개를 알리지만 파일에는 그만큼의 데이터가 없습니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>PLY 데이터가 알린 요소를 모두 읽기 전에 끝납니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>항목이 %1개인 PLY 목록이 있습니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>면 %1이(가) 꼭짓점 %2을(를) 가리키지만 꼭짓점은 %3개입니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>PLY 데이터가 %3 줄 %2개 중 %1개 뒤에 끝납니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>PLY 꼭짓점 %1의 값은 %2개로 속성 %3개보다 적습니다</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>PLY 면 %1의 꼭짓점이 %2개보다 적습니다</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>바이너리 STL로는 너무 짧습니다 (%1바이트)</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>바이너리 STL이 헤더가 알린 삼각형 %2개 중 %1개 뒤에 끝납니다</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>%1을(를) 읽다가 %3바이트 중 %2바이트에서 멈췄습니다</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>슬라이싱 중..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>폴리곤 생성 중..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>인셋 생성 중..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>스킨 생성 중..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>설정에 이 프린터에 없는 카트리지가 지정되어 있습니다. 모델, 서포트, 베드 접착에 사용할 카트리지를 이 프린터의 카트리지 중에서 선택한 후 다시 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>모델, 모델의 스커트·브림·래프트 또는 와이프 타워가 빌드 플레이트를 벗어납니다. 모델을 플레이트 가운데 쪽으로 옮기거나 베드 접착 크기를 줄인 후 다시 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>모델은 빌드 플레이트 위에 있지만 %1 때문에 그 주위에 출력되는 부분이 플레이트를 벗어납니다. 이 설정을 변경하거나 모델을 플레이트 가운데 쪽으로 옮긴 후 다시 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>래프트를 포함한 모델의 높이가 이 프린터로 출력할 수 있는 높이보다 높습니다. 모델을 축소하거나 더 낮은 면이 바닥에 오도록 놓은 후 다시 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>모델의 너비나 깊이가 빌드 플레이트보다 큽니다. 모델을 축소하거나 한 번에 슬라이스하는 모델 수를 줄인 후 다시 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>모델에서 출력될 부분이 없습니다. 벽이 선 하나보다 얇거나, 표면이 열려 있어 어느 레이어에도 닫힌 영역이 생기지 않습니다. 모델을 수리하거나 더 두껍게 만들거나 더 가는 선을 선택한 후 다시 슬라이스하십시오.</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>이 모델들을 슬라이스할 메모리가 부족합니다. 다른 프로그램을 종료하거나 모델의 수나 크기를 줄인 후 다시 슬라이스하십시오.</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Generating GCode..</source>
        <translation>G-code 생성 중..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>데이터 폴더에 G-code 파일을 쓸 수 없습니다. 디스크에 여유 공간이 있는지, 데이터 폴더에 쓰기 권한이 있는지 확인한 후 다시 슬라이스하십시오.</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>현재 설정</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>%2의 %1 값은 %3입니다. 이 값은 옆에 적힌 범위(%4~%5)를 벗어납니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>%2의 %1 값은 유한한 수가 아닌 %3입니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>%2의 %1 값은 %3입니다. 어떤 설정값도 절댓값이 %4보다 클 수 없습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>%2의 %1 값은 %3입니다. 이 값은 %4 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>이 설정을 표시하는 입력란이 없습니다. 해당 파일에서 수정하거나 사용할 수 있는 값을 가진 프로파일을 가져오십시오.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>카트리지 %1의 고급 설정에서 수정하십시오.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>해당 파일에서 수정하거나 사용할 수 있는 값을 가진 프로파일을 지정하십시오.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>%2의 %1 값은 %3입니다. 이 값은 %4보다 커야 합니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>%2의 %1 값은 숫자가 아닌 "%3"입니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>%2의 %1 값은 %3입니다. 이 값은 %4 이하여야 합니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>%2의 %1 값은 %3입니다. 이 값은 %5의 값인 %4 이하여야 합니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>슬라이싱을 중단했습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>서포트 편집을 열지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>레이어 색상 패널을 열지 않았습니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>%2의 %1 값은 %3입니다. 이 설정에서 고를 수 있는 값은 %4입니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>%2의 %1 값은 정수가 아닌 &quot;%3&quot;입니다. 이 값은 정수여야 합니다.</translation>
    </message>
    <message>
        <source>ProfileMsg_ChoiceSeparator</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP 주소로 프린터 찾기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>프린터 IP 주소 입력</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>IP 주소의 네 부분을 모두 입력하십시오.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>IP 주소의 각 부분은 0에서 255 사이의 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>IP 주소의 각 부분은 0 자체가 아니면 0으로 시작할 수 없습니다. 013이 아니라 13으로 입력하십시오.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>이 IP 주소에서 응답하는 프린터가 없습니다. 주소가 올바른지, 프린터가 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>이 IP 주소의 장치는 지원되는 3D 프린터가 아닙니다.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>%1 주소의 프린터에 확인하는 중...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>이 IP 주소의 프린터가 응답하지 않습니다. 프린터가 켜져 있고 준비되었는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1에는 아직 이 프린터 모델에 대한 설정이 없습니다. 최신 버전의 다운로드 페이지를 여시겠습니까?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>내 프린터 추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP 주소로 프린터 찾기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>목록에서 프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>프린터를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1에는 아직 이 프린터 모델에 대한 설정이 없습니다. 최신 버전의 다운로드 페이지를 여시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>카트리지 정보</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>사용자 지정 색상 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>사용자 프로필 목록</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>편집할 프로필을 선택하십시오.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>편집할 프로필을 하나만 선택하십시오.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>프로필 파일을 삭제하지 못했습니다:</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>사용자 프로필 목록을 읽지 못했습니다. 목록은 변경되지 않았습니다:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>사용자 프로필 목록을 저장하지 못했습니다:</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>프로필 파일을 찾을 수 없거나 읽을 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start / End G-code</source>
        <translation>시작 / 종료 G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>시작 G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>종료 G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1, %2 개발</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016-2026 %1. 모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>가운데로 이동</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>위치 초기화</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>선택한 모델을 복사합니다.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>복사본 수</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>내 프린터</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>네트워크 프린터 추가</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>로컬 프린터 추가</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>이 프린터는 이미 목록에 있습니다.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>프린터 목록을 읽지 못했습니다. 기존 목록은 %1에 보관하고 새 목록을 저장했습니다.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>프린터 목록의 %1 프린터(%2)를 읽을 수 없어 목록에서 제외했습니다. 목록을 저장하면 이 프린터는 삭제됩니다. 다른 프린터는 그대로 표시됩니다.</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>이 프린터를 추가할 수 없습니다. 프린터가 알려 준 주소 또는 모델을 프린터 목록에 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>출력 방향 최적화</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>간편 모드</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>빠른 출력 프로필</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>빠른 속도 - 낮은 품질</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>보통 속도 - 보통 품질</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>저소음 - 보통 품질</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>느린 속도 - 높은 품질</translation>
    </message>
    <message>
        <source>fast_mode_tooltip</source>
        <translation>레이어를 두껍게 하고 속도를 높입니다. 출력이 빨리 끝나지만 레이어 선이 눈에 띕니다.</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>일상적인 출력에 알맞게 레이어 두께와 속도의 균형을 맞춥니다.</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>사람이 가까이 있는 곳에서 출력할 수 있도록 속도를 낮추고 팬 소음을 줄입니다.</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>세밀한 표현을 위해 얇은 레이어를 낮은 속도로 출력합니다. 출력 시간이 더 오래 걸립니다.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>1번 카트리지</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>2번 카트리지</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>베드 접착</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>카트리지 번호</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>빌드 플레이트에 닿는 곳</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>모든 곳</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>서포트 패턴</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>라인</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>지그재그</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>내부 채움</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>내부 채움 밀도 (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>내부 채움 패턴</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>크리스탈 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>크리스탈 (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>와이프 타워</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>와이프 타워 사용</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>바깥쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>안쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>카트리지(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>카트리지(2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>이 카트리지 재료의 프리셋 파일을 읽지 못했습니다. 카트리지는 이전 프로필을 유지합니다.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Setting</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>프린터 모델</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>노즐 수</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>프린터 제어</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>베드 가열 기능</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>장치 중심을 (0, 0)으로 설정</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>출력 크기</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>최대 너비 (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>최대 깊이 (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>최대 높이 (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>이메일 전송</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>받는 사람 주소</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>확인 횟수</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>프린터가 빌드 플레이트를 가열하는지 여부입니다. 프린터 모델에 따라 정해집니다.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>좌표의 원점을 빌드 플레이트 중앙에 둡니다.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>출력 사진을 받을 이메일 주소와 보낼 확인 횟수입니다. 여러 주소는 세미콜론(;)으로 구분합니다.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>프린터 모델의 설정을 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>원점을 중앙에 두면 이 프린터용으로 만든 G-code가 다른 좌표를 사용합니다. 프린터에 꼭 필요한 경우에만 변경하십시오.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>올바르지 않은 이메일 주소가 있습니다. 여러 주소는 세미콜론(;)으로 구분하십시오.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>이메일 받는 사람이 변경되었습니다. 다음 슬라이싱부터 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>카트리지 목록</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>프로필 설정</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>프로필 "%1"의 파일을 읽지 못했습니다. 이제 카트리지에는 기본값이 표시됩니다.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>프로필 파일을 찾을 수 없거나 읽을 수 없습니다:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1에는 OpenGL 2.1 이상이 필요하지만 이 컴퓨터는 그보다 낮은 버전을 제공합니다. 3D 보기가 제대로 작동하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>모델 불러오는 중..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>G-code 저장 중..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>모델 저장 중..</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>X축 (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Y축 (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Z축 (°)</translation>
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
        <translation>적용</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>방향 초기화</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>평평하게 놓기</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>X 배율</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Y 배율</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Z 배율</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>X 크기(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Y 크기(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Z 크기(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>비율 유지</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>최대 크기</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>크기 초기화</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>선택한 모델들의 배율이 서로 다릅니다. 함께 크기를 조정하려면 배율이 같은 모델들을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>카트리지 선택</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>개체</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>메시</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>불러온 모델이 없습니다.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>카트리지 선택</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>모든 카트리지</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>SelectModelDialog</source>
        <translation>프린터 모델 선택</translation>
    </message>
    <message>
        <source>Select your printer model.</source>
        <translation>프린터 모델을 선택하십시오.</translation>
    </message>
    <message>
        <source>SelectModelMsg_damaged</source>
        <translation>설치된 프린터 모델이 없습니다. 다음 프린터 모델 폴더들이 손상되었습니다. 괄호 안의 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>설치된 프린터 모델이 없습니다. %1에 프린터 모델 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>SelectModelMsg_damagedOne</source>
        <translation>설치된 프린터 모델이 없습니다. 다음 프린터 모델 폴더가 손상되었습니다. 괄호 안의 파일을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>마우스 조작 / 단축키</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>가운데로 이동</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>개체 삭제</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>개체 복제</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>평평하게 놓기</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>개체 병합</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>개체 분할</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>모든 개체 삭제</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>모든 개체 다시 불러오기</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>모든 서포트 삭제</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>모든 서포트 초기화</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>현재 설정으로는 모델을 출력 가능한 공간에 맞출 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>오버행</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>오버행 표시</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>버전을 확인하지 못했습니다. 네트워크 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>버전 서비스에서 이 프로그램의 버전 정보를 받지 못했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>새 버전(%1)을 사용할 수 있습니다. 다운로드 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>최신 버전을 사용하고 있습니다.</translation>
    </message>
</context>
<context>
    <name>tavikPClass</name>
    <message>
        <source>Open 3D model</source>
        <translation>3D 모델 열기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>등각 보기</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>정면</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>윗면</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽 면</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽 면</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>일반 보기</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>서포트 편집</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>레이어 보기</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>이동 경로</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>서포트 브러시 크기</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;브러시&lt;br/&gt;크기&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>선택한 레이어부터 카트리지 변경 또는 출력 일시 정지</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;레이어&lt;br/&gt;색상&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>온도 단위</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Load Model</source>
        <translation>모델 불러오기</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code 저장</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>간편 모드</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>시작 / 종료 G-code</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>내 프린터</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>네트워크 프린터 추가</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP 주소로 프린터 찾기</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>G-code 불러오기</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>로컬 프린터 추가</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>웹 모니터링</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>두께 / 오버행</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>출력 방향 최적화</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>온라인 FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>고급 모드</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>기본 시점</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>모델 저장</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>복제 출력</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>카트리지 정보</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>사용자 프로필</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>프로필 초기화</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>프로필의 레이어 높이가 0입니다. 서포트를 편집하려면 레이어 높이를 0보다 크게 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>출력되는 각 레이어의 높이입니다. 레이어가 얇을수록 표면이 매끄러워지지만 출력 시간이 길어집니다. 모든 카트리지에 공통으로 적용됩니다.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>노즐 온도</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>이 카트리지로 출력하는 동안의 노즐 온도입니다.</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>가열 베드의 온도입니다. 모든 카트리지에 공통으로 적용됩니다.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>내부 채움 밀도 (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>모델 내부를 얼마나 채울지 정합니다. 0 %는 속을 비워 두고 100 %는 속을 가득 채웁니다.</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>필라멘트</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>재료</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>이 카트리지에 든 필라멘트의 재료입니다.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>직경 (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>필라멘트의 직경입니다. 제조사 필라멘트가 아닌 다른 필라멘트를 사용할 때만 변경하십시오.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>유량 보정 (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>압출되는 재료의 양을 조절합니다. 100 %이면 계산된 양만큼 압출합니다.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>품질</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>벽 두께 (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>외벽의 두께로, 출력되는 벽 선의 수를 결정합니다.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>하단/상단 두께 (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>모델 하단과 상단에 있는 솔리드 레이어의 두께입니다.</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>첫 레이어의 높이입니다. 첫 레이어가 두꺼울수록 베드에 더 잘 붙습니다. 모든 카트리지에 공통으로 적용됩니다.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>첫 레이어 선 너비 (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>일반 선 너비에 대한 첫 레이어 선 너비의 비율입니다. 모든 카트리지에 공통으로 적용됩니다.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>리트랙션 코밍</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>이동 경로를 모델 안쪽으로 유지해 리트랙션과 스트링 현상을 줄입니다. 모든 카트리지에 공통으로 적용됩니다.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>스킨 제외</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>내부 채움</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>내부 채움 패턴</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>모델 내부를 채우는 선의 패턴입니다.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>라인</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>크리스탈 (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>크리스탈 (2)</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>내부 채움 겹침 (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>내부 채움이 벽과 겹치는 정도를 선 너비에 대한 비율로 나타냅니다.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>상단 솔리드 채움</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>상단 레이어를 솔리드로 출력합니다.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>하단 솔리드 채움</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>하단 레이어를 솔리드로 출력합니다.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>내부 채움을 벽보다 먼저</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>각 레이어에서 벽보다 내부 채움을 먼저 출력합니다.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>스킨 외곽선</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>상단과 하단 솔리드 영역의 둘레에 외곽선을 출력합니다.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>스킨 유형</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>상단과 하단 솔리드 레이어의 패턴입니다.</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>품질 / 내부 채움</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>출력 속도 (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>출력하는 동안 노즐이 움직이는 속도입니다.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>이동 속도 (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>출력하지 않고 이동할 때의 속도입니다.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>첫 레이어 속도 (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>첫 레이어의 출력 속도입니다. 첫 레이어를 천천히 출력하면 베드에 더 잘 붙습니다.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>내부 채움 속도 (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>내부 채움 선의 출력 속도입니다.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>상단/하단 속도 (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>상단과 하단 솔리드 레이어의 출력 속도입니다.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>외벽 속도 (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>가장 바깥쪽 벽의 출력 속도입니다. 느릴수록 표면이 매끄러워집니다.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>내벽 속도 (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>안쪽 벽의 출력 속도입니다.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>리트랙션</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>리트랙션 사용</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>이동하기 전에 필라멘트를 뒤로 당겨 흘러나오지 않게 합니다.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>속도 (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>필라멘트를 뒤로 당기는 속도입니다.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>거리 (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>뒤로 당기는 필라멘트의 길이입니다.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>최소 이동 거리 (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>리트랙션을 하는 가장 짧은 이동 거리입니다.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>리트랙션 전 최소 압출량 (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>두 번의 리트랙션 사이에 압출되어야 하는 필라멘트의 양입니다.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>리트랙션 시 Z 홉 (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>리트랙션 후 이동하는 동안 노즐을 이 높이만큼 들어 올립니다.</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>냉각</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>기본 팬 속도 (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>일반 레이어를 출력할 때의 팬 속도입니다.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>최대 팬 속도 (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>최소 레이어 시간으로 출력되는 레이어에서의 팬 속도입니다.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>기본 팬 속도 시작 높이 (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>팬이 기본 속도로 돌기 시작하는 높이입니다.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>냉각 팬 사용 (켜기/끄기)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>출력하는 동안 냉각 팬을 켭니다.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>최소 레이어 시간 (초)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>각 레이어가 식을 수 있도록 레이어마다 최소한 이 시간 동안 출력합니다.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>최소 속도 (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>최소 레이어 시간을 지키기 위해 속도를 낮추더라도 이 속도보다 느려지지는 않습니다.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>베드 하강</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>레이어가 식기를 기다리는 동안 베드를 내립니다.</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>리트랙션 / 냉각</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>리트랙션 / 재시작</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>리트랙션 거리 (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>다른 카트리지로 전환할 때 뒤로 당기는 필라멘트의 길이입니다.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>리트랙션 속도 (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>카트리지를 전환할 때의 리트랙션 속도입니다.</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>카트리지를 전환할 때 베드를 이 거리만큼 내립니다. 모든 카트리지에 공통으로 적용됩니다.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>재시작 추가 압출량 (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>카트리지가 출력을 다시 시작할 때 추가로 밀어내는 필라멘트의 양입니다. 0보다 작으면 그만큼 덜 밀어냅니다.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>재시작 추가 압출 속도 (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>재시작할 때 추가로 압출하는 동작의 속도입니다.</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>대기 온도 / 예열</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>대기 온도 사용</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>쉬고 있는 노즐을 대기 온도까지 식힙니다.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>출력 중 대기 온도</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>다른 카트리지가 출력하는 동안 쉬고 있는 노즐의 온도입니다.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>초기 대기 온도</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>노즐이 처음 출력하기 전까지의 온도입니다.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>예열 사용</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>쉬고 있는 노즐을 다음에 사용하기 전에 미리 가열합니다.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>예열 기준 시간 (초)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>쉬고 있는 노즐이 다음에 사용되기 얼마 전부터 가열을 시작할지 정합니다.</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>멀티 노즐</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>와이프 타워</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>와이프 타워 사용</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>카트리지를 바꿀 때마다 노즐을 닦아 내는 타워를 출력합니다.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>타워 위치</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>베드에서 타워가 놓일 위치입니다.</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>후면 왼쪽</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>후면 중앙</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>후면 오른쪽</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>중간 왼쪽</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>중간 오른쪽</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>전면 왼쪽</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>전면 중앙</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>전면 오른쪽</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>타워 내부 채움 밀도 (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>타워의 내부 채움 밀도입니다.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>타워 래프트 여백 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>타워 아래 래프트의 여백입니다.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>타워 바깥쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>타워의 바깥쪽 부분을 출력하는 카트리지입니다.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>카트리지(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>카트리지(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>타워 베이스 크기 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>타워 베이스의 한 변 길이입니다.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>타워 바깥쪽 크기 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>타워 바깥쪽 부분의 한 변 길이입니다.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>타워 안쪽 카트리지 번호</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>타워의 안쪽 부분을 출력하는 카트리지로, 항상 다른 쪽 카트리지입니다.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>타워 안쪽 크기 (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>타워 안쪽 부분의 한 변 길이입니다.</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>형상 오류 보정</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>외곽 나선형 출력</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>외벽만 하나의 나선으로 올라가며 출력합니다(화병 모드).</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>메시 표면만 출력</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>내부 채움 없이 메시 표면을 하나의 벽으로 출력합니다.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>결합 모드 A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>모델에서 서로 겹치는 부분을 하나로 합칩니다.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>결합 모드 B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>겹치는 부분을 합치면서 그 안의 구멍은 유지합니다.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>열린 면 닫기</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>모델 표면의 틈을 열어 두지 않고 닫습니다.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>광범위 스티칭</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>모델의 열린 가장자리를 더 적극적으로 이어 붙입니다. 시간이 오래 걸립니다.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>베드 온도</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>레이어 높이 (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>첫 레이어 두께 (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>베드 하강 거리 (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>이 필라멘트 직경은 제조사 필라멘트의 직경과 다릅니다. 이 직경의 필라멘트를 사용할 때만 이 값을 사용하십시오.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>이 노즐 온도는 해당 재료의 권장 범위를 벗어납니다.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>권장값보다 높은 값입니다. 첫 레이어가 베드에 붙지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>슬라이싱에서 이 값을 사용할 수 없습니다. %1 이하여야 합니다.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>슬라이싱에서 이 값을 사용할 수 없습니다. %1 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>슬라이싱에서 이 값을 사용할 수 없습니다. %1보다 커야 합니다.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>슬라이싱에서 이 값을 사용할 수 없습니다. 프로파일에 지정된 범위인 %1에서 %2 사이여야 합니다.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>슬라이싱에서 이 값을 사용할 수 없습니다. 프로파일의 이 값은 사용할 수 있는 숫자가 아닙니다.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>슬라이싱에서 이 값을 사용할 수 없습니다. 프로파일의 이 값은 &quot;%1&quot;이지만 정수여야 합니다.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>와이프 타워 크기가 맞지 않습니다. 베이스는 바깥쪽 부분보다 크고 안쪽 부분은 바깥쪽 부분보다 작아야 하며, 그 차이는 각 변에서 선 너비의 5배 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>이 프로필은 목록에 없으므로 선택할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>서포트</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>오버행 아래 서포트를 출력할 위치입니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>빌드 플레이트에 닿는 곳</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>모든 곳</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>카트리지 번호</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>서포트 패턴</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>서포트 선의 패턴입니다.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>라인</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>지그재그</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>X/Y 간격 (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>서포트와 모델 사이의 수평 간격입니다.</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>채움 비율 (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>서포트의 밀도입니다.</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Z 간격 (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>서포트와 모델 사이의 수직 간격으로, 서포트를 쉽게 떼어 낼 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>오버행 각도 (°)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>이 각도보다 가파른 오버행에 서포트를 만듭니다.</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>서포트 인터페이스</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>서포트와 모델 사이에 촘촘한 레이어를 출력합니다.</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>수평 확장 (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>서포트를 모든 방향으로 이 거리만큼 넓힙니다.</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>인터페이스 레이어 수</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>촘촘한 인터페이스 레이어의 수입니다.</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>인터페이스 패턴</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>인터페이스 레이어의 패턴입니다.</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>베드 접착</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>베드 접착 유형</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>모델이 베드에 잘 붙도록 모델 둘레나 아래에 출력하는 구조입니다.</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>스커트</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>브림</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>래프트</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>추가 여백 (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>래프트가 모델 바깥으로 나오는 거리입니다.</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>베이스 두께 (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>래프트 베이스 레이어의 두께입니다.</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>선 간격 (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>래프트 베이스의 선과 선 사이 거리입니다.</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>베이스 선 너비 (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>래프트 베이스 선의 너비입니다.</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>온도 제어 사용</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>래프트를 출력하는 동안 베드 온도를 제어합니다.</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>베이스 속도 (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>래프트 베이스 레이어의 출력 속도입니다.</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>에어 갭 (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>래프트와 모델 사이의 간격입니다.</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>인터페이스 두께 (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>래프트 인터페이스 레이어의 두께입니다.</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>첫 레이어 에어 갭 (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>래프트와 모델 첫 레이어 사이의 추가 간격으로, 모델을 쉽게 떼어 낼 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>인터페이스 선 너비 (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>래프트 인터페이스 레이어 선의 너비입니다.</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>경사 사용</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>래프트 가장자리를 경사지게 만듭니다.</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>인터페이스 속도 (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>래프트 인터페이스 레이어의 출력 속도입니다.</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>외곽선 인셋 사용</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>래프트 상단 레이어의 외곽선을 안쪽으로 들여 출력합니다.</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>표면 레이어 수</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>래프트 위에 출력하는 레이어의 수입니다.</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>외곽선 인셋 거리 (0mm~1mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>외곽선을 안쪽으로 들이는 거리입니다.</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>표면 두께 (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>래프트 표면 레이어 한 층의 두께입니다.</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>표면 선 너비 (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>래프트 표면 레이어 선의 너비입니다.</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>표면 속도 (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>래프트 표면 레이어의 출력 속도입니다.</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>브림 선 수</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>모델 첫 레이어 둘레에 출력하는 브림 선의 수입니다.</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>스커트 선 수</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>모델 둘레에 출력하는 스커트 선의 수입니다.</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>스커트 최소 길이 (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>스커트 길이가 이 값 이상이 될 때까지 스커트 선을 추가합니다.</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>스커트 간격 (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>스커트와 모델 사이의 거리입니다.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>이 에어 갭은 해당 재료의 권장값보다 큽니다. 모델이 래프트에 붙지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>래프트가 없으면 모델이 베드에 잘 붙지 않을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>A : Thin Region</source>
        <translation>A : 얇은 영역</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : 오버행 면적  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : 서포트 양    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>순위</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>최적 출력 방향 계산 중..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>계산 중..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>두께 계산 중..</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>최소 두께</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>각도</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control</source>
        <translation>마우스 조작</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>키 + 마우스 조작</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>왼쪽 버튼 두 번 클릭</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + 오른쪽 버튼</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + 왼쪽 버튼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>서포트 편집</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>카메라 확대/축소</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>모델에 맞게 카메라 확대/축소</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>카메라 회전</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>카메라 이동</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>편집 평면에 서포트 생성</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>편집 평면의 서포트 제거</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>메시 격자 표시</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>선택한 모델 삭제</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>선택한 모델 병합</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>병합된 모델 분할</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래쪽 화살표</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>서포트 편집 평면을 위로 이동</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>서포트 편집 평면을 아래로 이동</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>레이어 슬라이드 바를 위로 이동</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>레이어 슬라이드 바를 아래로 이동</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>출력 작업을 준비하는 중...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>출력 작업을 준비하지 못했거나 프린터에 연결할 수 없습니다. 모델과 프린터 연결 상태를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>이 작업에 필요한 필라멘트가 부족한 카트리지가 있습니다. 그래도 출력하시겠습니까?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>프린터로 출력 작업을 전송하는 중...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>출력 작업을 전송하지 못했습니다. 프린터 연결 상태를 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>출력 작업이 취소되었습니다.</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>프린터가 작업의 나머지 부분을 받을 수 있을 때까지 기다리는 중입니다. 작업을 중단하려면 [취소]를 누르십시오.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>프린터가 작업 전체를 받았으며 아직 읽는 중입니다. 프린터가 작업의 끝까지 읽을 때까지 기다리는 중입니다. [취소]를 누르면 프린터가 작업의 끝을 읽지 못할 수 있습니다.</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>프린터가 아직 작업을 읽는 중에 인쇄 작업이 취소되었습니다. 프린터가 작업의 끝을 읽지 못했을 수 있습니다.</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>출력 작업을 전송했지만 프린터가 마지막에 연결을 끊었으므로 작업 전체를 받지 못했을 수 있습니다. 작업을 다시 보내기 전에 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>출력 작업을 프린터로 전송했습니다.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>USB 프린터를 찾을 수 없습니다. 프린터가 연결되어 있고 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>출력 작업의 크기가 프린터의 남은 메모리보다 큽니다.</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>출력 작업의 G-code 파일을 읽을 수 없습니다. 프린터로 아무것도 전송하지 않았습니다.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>이 컴퓨터가 네트워크에 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>프린터가 출력할 준비가 되지 않았습니다. 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>프린터가 응답하지 않습니다. 프린터가 켜져 있고 네트워크에 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>프린터가 현재 상태에서는 작업을 받을 수 없습니다. 프린터를 확인하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>출력하기 전에 베드 레벨링이 필요합니다. 프린터에서 베드 레벨링을 진행하십시오.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>출력하기 전에 노즐 보정이 필요합니다. 프린터에서 노즐을 보정하십시오.</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>출력을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>이 프린터는 보안 출력을 사용합니다. 프린터 비밀번호를 입력하십시오.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>비밀번호가 올바르지 않습니다. 확인한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>사용자 프로필 편집</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>프로필 저장</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>프로필을 저장하지 못했습니다:</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>새 사용자 프로필</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>내보낸 프로필</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>프로필 선택</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>프로필 이름에는 &lt; &gt; | \ / " * ? [ ] : 기호나 줄 바꿈을 사용할 수 없으며, 점으로만 이루어진 이름도 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>프로필 이름은 최대 30자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>설명은 최대 300자까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>프로필 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>같은 이름의 프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>원본 프로필 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>프로필 파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>사용자 프로필 목록을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>사용자 프로필 목록이 손상되어 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>사용자 프로필 목록을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>카트리지</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>균등 분배</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>지금까지 설정한 레이어 변경 내용이 대체됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>이 레이어는 이미 다른 행에서 사용하고 있습니다. 다른 레이어를 선택하십시오.</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>프로필의 레이어 높이가 0입니다. 레이어별로 카트리지를 바꾸거나 일시 정지하려면 레이어 높이를 0보다 크게 설정하십시오.</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>생성 중 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>전송 중..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>파일 전송 중...</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>상태 모니터</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>오류 모니터</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>모드 설정</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>*.bin 파일로 변환</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>이미 변환이 진행 중입니다.</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 프로그램이 변환을 완료했습니다.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 프로그램이 실패했습니다: %2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>변환할 G-code 파일 선택</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>G-code 형식(*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>시작할 수 없었습니다.</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>제한 시간 안에 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>정상적으로 종료되지 않았습니다.</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>종료 코드가 %1입니다.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>선택된 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>Zefta로 보낼 bin 파일 선택</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>바이너리 파일 (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>열 모델 파일 선택</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>바이너리 (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>printjob</name>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>프린터가 작업을 더 받기를 기다리는 중입니다. 작업을 중지하려면 Ctrl-C를 누르십시오.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>프린터가 작업 전체를 받았으며 아직 읽는 중입니다. 프린터가 작업의 끝까지 읽을 때까지 기다리는 중입니다. Ctrl-C를 누르면 프린터가 작업의 끝을 읽지 못할 수 있습니다.</translation>
    </message>
</context>
</TS>
