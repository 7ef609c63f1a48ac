/*
 * Plays the server side of a scripted tutorial battle from text assets, driven by a small state
 * machine. Setup picks the scenario; the machine then waits for its callback, takes a request off
 * the queue, reads the scenario's current file group into responseDictionary, sends it and moves
 * the scenario on. The dictionary carries the group from loading to sending, and its being empty
 * is what ends the sending state. A file becomes a response in one of two ways, chosen by its
 * name: a JSON body re-encoded as MessagePack, or a UI command wrapped in a battle message.
 */
#include "features/tutorial/TutorialBattleServer.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "assets/T.h"
#include "battle/tutorial/TutorialDataReader.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerDataManager.h"
#include "features/sdk/SDKManager.h"
#include "features/tutorial/JsonMessagePack.h"
#include "features/tutorial/TutorialBattleCommandFactory.h"
#include "net/Serializer.h"
#include "platform/engine/assets/AssetTypes.h"
#include "platform/engine/assets/Resources.h"
#include "ui/dialog/SystemDialogViewModel.h"

namespace Vantor {

namespace R = TutorialDataReader;

namespace {

constexpr const char* kPlayerIdMark = "##PLAYER_ID##";
constexpr const char* kPlayerNameMark = "##PLAYER_NAME##";

// The key already has an underscore before the file name, so a name that begins with n or v is
// enough: file v2 of battle 1 has the key tutorial1_v2 and is read as a UI command. A response
// file's name must avoid both patterns.
bool IsUICommandFile(std::string_view key) {
  return key.find("_n") != std::string_view::npos || key.find("_v") != std::string_view::npos;
}

void ReplaceAll(std::string& text, std::string_view mark, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that itself holds the mark is
  // not expanded again and the loop ends.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
}

// The name goes into the string values of the parsed tree only (keys stay as written), so a name of any
// content stays one string.
void ReplaceNameInStrings(nlohmann::ordered_json& value, std::string_view name, int depth = 0) {
  if (depth > JsonMessagePack::kMaxDepth) throw std::invalid_argument("JSON nested too deeply");
  if (value.is_string()) {
    ReplaceAll(value.get_ref<std::string&>(), kPlayerNameMark, name);
    return;
  }
  // Iterating an object yields its values, which is why the keys are left alone.
  if (value.is_structured())
    for (auto& element : value) ReplaceNameInStrings(element, name, depth + 1);
}

std::shared_ptr<PlayerData::TTutorial> PlayersTutorial() {
  std::shared_ptr<PlayerData::PlayerDataSet> players = PlayerDataManager::GetPlayerDataSet();
  return players ? players->t_tutorial : nullptr;
}

// The cut fields of piece `index`; an error when the file has no such piece.
std::vector<std::string> Fields(const std::vector<std::string>& pieces, size_t index) {
  if (index >= pieces.size()) throw std::invalid_argument("piece " + std::to_string(index) + " is missing");
  return R::Split(pieces[index], ',');
}

// Fields count from 0 and the value sits in field 1, so the piece a,5 gives 5; field 0 is not
// looked at. A missing piece throws in Fields.
int32_t IntAt(const std::vector<std::string>& pieces, size_t piece, size_t field = 1) {
  return R::IntField(Fields(pieces, piece), field);
}

std::string TextAt(const std::vector<std::string>& pieces, size_t piece, size_t field = 1) {
  return R::TextField(Fields(pieces, piece), field);
}

std::string KeyTextAt(const std::vector<std::string>& pieces, size_t piece) { return UI::T::_(TextAt(pieces, piece)); }

// The command's data by its type; none for a type outside the table.
std::optional<nlohmann::json> CommandData(TutorialBattleCommandType type, const std::vector<std::string>& p) {
  using F = TutorialBattleCommandFactory;
  // Counts piece 0, which holds the type, too. Optional last pieces are recognised by an exact
  // count, not a minimum: a Description of 7 pieces passes piece 6 on, while one of 6 or 8 passes
  // an empty text. A change to a piece format must change these comparisons as well.
  const size_t n = p.size();
  switch (type) {
    case TutorialBattleCommandType::Description:
      return F::CreateDescriptionCommand(static_cast<DescriptionType>(IntAt(p, 1)), KeyTextAt(p, 2), IntAt(p, 3),
                                         KeyTextAt(p, 4), KeyTextAt(p, 5), false, n == 7 ? TextAt(p, 6) : "");
    case TutorialBattleCommandType::ExplanationMain:
      return F::CreateExplanationCommand(ExplanationType::Main, KeyTextAt(p, 1), 0, 0,
                                         static_cast<TutorialMask>(n == 3 ? IntAt(p, 2) : 0), 0, "");
    case TutorialBattleCommandType::ExplanationSub: {
      const std::vector<std::string> position = Fields(p, 2);
      int32_t mask = 0;
      int32_t maskTile = 0;
      if (n == 4) {
        const std::vector<std::string> masks = Fields(p, 3);
        mask = R::IntField(masks, 1);
        // The tile is optional within the piece: m,2,7 has three fields and gives mask 2 and tile
        // 7, while m,2 leaves the tile at 0.
        if (masks.size() == 3) maskTile = R::IntField(masks, 2);
      }
      return F::CreateExplanationCommand(ExplanationType::Sub, KeyTextAt(p, 1),
                                         static_cast<float>(R::IntField(position, 1)),
                                         static_cast<float>(R::IntField(position, 2)), static_cast<TutorialMask>(mask),
                                         maskTile, n == 5 ? TextAt(p, 4) : "");
    }
    case TutorialBattleCommandType::Message: return F::CreateMessageCommand(KeyTextAt(p, 1));
    case TutorialBattleCommandType::Navigation: {
      const int32_t id = IntAt(p, 1);
      const auto navigationType = static_cast<NavigationType>(IntAt(p, 2));
      std::vector<NavigationTarget> targets;
      std::string voice;
      // A Move needs two targets, pieces 3 and 4, so its optional voice is piece 5; a Tap has one
      // target, which puts the voice at piece 4. Other types go out with no targets and an empty
      // voice.
      if (navigationType == NavigationType::Move) {
        targets = {NavigationTarget(Fields(p, 3)), NavigationTarget(Fields(p, 4))};
        if (n == 6) voice = TextAt(p, 5);
      } else if (navigationType == NavigationType::Tap) {
        targets = {NavigationTarget(Fields(p, 3))};
        if (n == 5) voice = TextAt(p, 4);
      }
      return F::CreateNavigationCommand(id, navigationType, targets, voice);
    }
    case TutorialBattleCommandType::Manual: return F::CreateManualCommand(IntAt(p, 1));
    case TutorialBattleCommandType::ReactionVoice: return F::CreateReactionCommand(TextAt(p, 1));
    case TutorialBattleCommandType::CharacterSpeak: {
      const std::vector<std::string> position = Fields(p, 2);
      const bool item = n == 4 && TextAt(p, 3) == "1";
      return F::CreateCharacterSpeakCommand(KeyTextAt(p, 1), static_cast<float>(R::IntField(position, 1)),
                                            static_cast<float>(R::IntField(position, 2)), item, "");
    }
    case TutorialBattleCommandType::FaceEnter:
      return F::CreateAvatarEnterCommand(static_cast<TutorialAvatarEnterType>(IntAt(p, 1)));
    case TutorialBattleCommandType::ManualMini: return F::CreateManualMiniCommand(IntAt(p, 1));
    case TutorialBattleCommandType::TurnEnd: return F::CreateTurnEndCommand();
  }
  // The type is cast from a number in the file, so it can hold a value that has no case above.
  return std::nullopt;
}

}  // namespace

TutorialBattleServer::TutorialBattleServer(IBehaviour* parent, eng::Transform* transform)
    : NUIBehaviour(parent, transform) {
  Setup();
}

// Called by the constructor. The player's record is a copy of t_tutorial, else one filled from the
// id and name in t_player, else a default one, so the scenario can be made without player data.
void TutorialBattleServer::Setup() {
  VM* owner = vm();
  CacheManager* caches = owner ? owner->cache.get() : nullptr;
  cache = caches ? caches->Get<TutorialBattleCache>(CacheKey::TutorialBattle) : nullptr;

  PlayerData::TTutorial tutorial;
  if (std::shared_ptr<PlayerData::TTutorial> stored = PlayersTutorial()) {
    tutorial = *stored;
  } else if (std::shared_ptr<PlayerData::PlayerDataSet> players = PlayerDataManager::GetPlayerDataSet();
             players && players->t_player) {
    tutorial.t_player_id = players->t_player->id;
    tutorial.name = players->t_player->name;
  }

  // Without a cache the index is 0, which takes the fallback to battle 1 below.
  const int32_t index = cache ? cache->battleIndex : 0;
  scenario = MakeTutorialBattleScenario(index, tutorial);
  if (!scenario) {
    Debug::LogError(Korvet::Format("未設定のチュートリアルバトルIndex={0}", index));
    scenario = MakeTutorialBattleScenario(1, tutorial);
    if (!cache) {
      cache = std::make_shared<TutorialBattleCache>();
      // Stored under the same key so that later readers of the VM's cache see battle 1 too;
      // without a cache manager it lives in this server alone.
      if (caches) caches->Set(CacheKey::TutorialBattle, cache);
    }
    cache->battleIndex = 1;
  }
  manager.Setup(scenario);
}

void TutorialBattleServer::OnUpdateState() {
  switch (GetState()) {
    case State::Wait: {
      VM* owner = vm();
      // The connection assigns SendResponse after this node is constructed, so the machine must
      // not go on before it is there. Requests that arrive meanwhile stay in the queue.
      if (owner && owner->battleMessageManager() && SendResponse)
        state().SetState(static_cast<int32_t>(State::ReceiveServer));
      return;
    }
    case State::ReceiveServer:
      if (!requestMessageQueue.empty()) state().SetState(static_cast<int32_t>(State::LoadResponseMessage));
      return;
    case State::LoadResponseMessage:
      // The request is taken and the files are read on entry; later updates in this state just
      // poll for the loading to finish. front() has an element because ReceiveServer moves here
      // when the queue is not empty.
      if (state().IsOnEnter()) {
        const RequestMessage request = requestMessageQueue.front();
        requestMessageQueue.pop_front();
        Debug::Log(Korvet::Format("TutorialBattleServer handler={0}", request.HandlerID));
        // A relay is consumed without an answer, so it does not use up a group of the script.
        if (request.HandlerID == static_cast<int32_t>(MessageHandlerID::MessageRelay)) {
          state().SetState(static_cast<int32_t>(State::ReceiveServer));
          return;
        }
        LoadMessage();
      }
      if (IsLoadingDoneAll()) {
        Debug::Log("SendClient");
        state().SetState(static_cast<int32_t>(State::SendClient));
      }
      return;
    case State::SendClient:
      // SendGroup empties the dictionary, so the update after a send lands here and goes back for
      // the next request. A group of which no file could be read also arrives empty: the scenario
      // then keeps its index and the next request loads the same group again.
      if (responseDictionary.empty()) {
        state().SetState(static_cast<int32_t>(State::ReceiveServer));
        return;
      }
      SendGroup();
      return;
  }
}

void TutorialBattleServer::SendGroup() {
  // LoadMessage noted which group it read; a different index now means the dictionary belongs to
  // another group. The dialog does not stop the loop below, which still sends the keys it finds.
  if (loadFileIndex != scenario->messageIndex()) OpenMismatchDialog();
  std::optional<std::string> first;
  // Walks the scenario's list and not the dictionary, since the list gives the order of sending
  // while the map sorts by key, where tutorial1_10 comes before tutorial1_2.
  for (const std::string& file : scenario->GetMessageFileList()) {
    const std::string key = Korvet::Format("tutorial{0}_{1}", battleIndex(), file);
    auto it = responseDictionary.find(key);
    if (it == responseDictionary.end()) {
      Debug::LogError("ファイル名に該当するメッセージがありません filename=" + key);
      continue;
    }
    // Names the first file really found: with files a and b in battle 2 and a missing, the event
    // reports 2_b.
    if (!first) first = Korvet::Format("{0}_{1}", battleIndex(), file);
    if (SendResponse) SendResponse(it->second);
  }
  if (first) {
    startEventKey = first;
    SDKManager::TrackEvent(DataEventType::start_newbie2, {*first});
  }
  responseDictionary.clear();
  scenario->SetNextMessageIndex();
}

void TutorialBattleServer::OpenMismatchDialog() {
  VM* owner = vm();
  if (!owner) return;
  const std::string text = Korvet::Format("Tutorial battle {0}: group {1} was loaded but group {2} is due", battleIndex(),
                                          loadFileIndex, scenario->messageIndex());
  auto model = SystemDialogViewModel::Build("", text)->ErrorDialog();
  // The dialog may be closed long after this call, so the listener keeps a NodeRef and looks up
  // the VM and its sequence manager again at that time.
  NodeRef<VM> self(owner);
  model->CloseListener([self](UIAnswerPtr) {
    VM* v = self.get();
    SequenceManager* sequences = v ? v->sequence.get() : nullptr;
    if (sequences)
      sequences->ChangeSequence(SequenceType::Title, sequences->GetSequenceChangeScreenEffectType(SequenceType::Title),
                                true);
  });
  model->Presenter(*owner);
}

void TutorialBattleServer::LoadMessage() {
  const std::vector<std::string> files = scenario->GetMessageFileList();
  loadFileIndex = scenario->messageIndex();
  const std::string playerIdText = std::to_string(scenario->GetPlayerId());
  for (const std::string& file : files) LoadFile(file, playerIdText);
}

void TutorialBattleServer::LoadFile(const std::string& fileName, const std::string& playerIdText) {
  const std::string path = Korvet::Format(kMessageDataPath, battleIndex(), fileName);
  Debug::Log(Korvet::Format("LoadFilePath={0}", path));
  // The last part of the path must equal the key SendGroup formats: battle 2 and file v1 give a
  // path ending in Tutorial2/tutorial2_v1 and the key tutorial2_v1.
  const std::string key = path.substr(path.rfind('/') + 1);
  try {
    std::shared_ptr<eng::TextAsset> asset = eng::Resources::Load<eng::TextAsset>(path);
    if (!asset) throw std::invalid_argument("no such text asset");
    const std::vector<std::string> pieces = R::Split(asset->text(), '\n');
    ResponseMessage response = IsUICommandFile(key)
                                   ? ReadUICommandFile(pieces, R::ParseInt(playerIdText).value_or(0))
                                   : ReadResponseFile(pieces, playerIdText);
    // Reached once the whole file has been read, so a failing file adds no half-filled entry and
    // the rest of the group can still go out.
    responseDictionary[key] = std::move(response);
  } catch (const std::exception& e) {
    Debug::LogError(Korvet::Format("TutorialBattleServer cannot read {0}: {1}", path, e.what()));
  }
}

// Piece 0 is the bare handler number, not a comma-separated field, and piece 1 is the whole body,
// so the JSON must stand on one line; later pieces are ignored.
ResponseMessage TutorialBattleServer::ReadResponseFile(const std::vector<std::string>& pieces,
                                                       const std::string& playerIdText) const {
  ResponseMessage response;
  std::optional<int32_t> handler = R::ParseInt(pieces[0]);
  if (!handler) throw std::invalid_argument("piece 0 is not a handler id");
  if (pieces.size() < 2) throw std::invalid_argument("piece 1 is missing");
  response.HandlerID = *handler;
  std::shared_ptr<PlayerData::TTutorial> tutorial = PlayersTutorial();
  // The default name applies when there is no tutorial record at all; a record without a name
  // gives an empty string.
  const std::string name = tutorial ? tutorial->name.value_or(std::string()) : std::string(kDefaultName);
  response.Body = CannedBody(pieces[1], playerIdText, name);
  return response;
}

std::vector<uint8_t> TutorialBattleServer::CannedBody(std::string_view json, std::string_view playerIdText,
                                                      std::string_view name) {
  // The id is our own decimal number, so it may stand anywhere in the text, as a number or inside a string.
  std::string text(json);
  // Must come before the parse: {"id":##PLAYER_ID##} is not valid JSON until the number is in, 42
  // giving {"id":42}.
  ReplaceAll(text, kPlayerIdMark, playerIdText);
  nlohmann::ordered_json body = JsonMessagePack::Parse(text);
  ReplaceNameInStrings(body, name);
  return JsonMessagePack::Encode(body);
}

TutorialBattleUICommand TutorialBattleServer::ReadUICommand(const std::vector<std::string>& pieces) {
  const auto type = static_cast<TutorialBattleCommandType>(IntAt(pieces, 0));
  TutorialBattleUICommand command;
  if (std::optional<nlohmann::json> data = CommandData(type, pieces))
    command.list = std::vector<TutorialBattleCommand>{TutorialBattleCommand::Create(type, std::move(*data))};
  return command;
}

// The command travels nested: its JSON is the single EtcArgs string of the ViewUI call, the call
// sits in a battle message made from an otherwise empty context, and the serialized message is the
// body. An unknown command type still gives a response, with a null command list.
ResponseMessage TutorialBattleServer::ReadUICommandFile(const std::vector<std::string>& pieces, int32_t playerId) {
  const TutorialBattleUICommand command = ReadUICommand(pieces);
  BattleDataContext context;
  context.CreateSvCallUViewUI().EtcArgs = std::vector<std::optional<std::string>>{command.ToJson()};
  ResponseMessage response;
  response.HandlerID = static_cast<int32_t>(MessageHandlerID::ActiveTurn);
  response.Body = Serializer::Serialize(CreateMessage(playerId, context));
  return response;
}

BattleMessageData TutorialBattleServer::CreateMessage(int32_t /*playerId*/, const BattleDataContext& context) {
  BattleMessageData message;
  message.StatusCode = 10001;
  message.MessageSeq = manager.GetMessageSeq();
  std::vector<std::optional<std::string>> actions;
  for (std::string& text : context.GetMsgActions()) actions.emplace_back(std::move(text));
  message.Messages = std::move(actions);
  message.Updated = CreateSyncValuesByBattleDataContext(context);
  std::vector<std::optional<DeletedValue>> deleted;
  for (const DeletedValue& value : CreateDeletedValuesByBattleDataContext(context)) deleted.emplace_back(value);
  message.Deleted = std::move(deleted);
  message.SvCall = context.GetSvCall();
  return message;
}

namespace {

template <class T>
BattleRecordArray<T> RecordsOf(const std::vector<T>& list) {
  std::vector<std::optional<T>> out(list.begin(), list.end());
  return out;
}

}  // namespace

SyncValues TutorialBattleServer::CreateSyncValuesByBattleDataContext(const BattleDataContext& context) {
  SyncValues values;
  if (!context.modifiedPlayers.empty()) values.Players = RecordsOf(context.modifiedPlayers);
  if (!context.modifiedPlayerStatus.empty()) values.PlayerStatues = RecordsOf(context.modifiedPlayerStatus);
  if (!context.modifiedFieldObjects.empty()) values.FieldObjects = RecordsOf(context.modifiedFieldObjects);
  if (!context.minionsAttackTargets.empty()) values.MinionAttackTargetList = RecordsOf(context.minionsAttackTargets);
  // Set without the emptiness test of the other lists, so a hand without changes goes out as an
  // empty array while the others stay at their defaults.
  values.HandCards = RecordsOf(context.modifiedHandCards);
  return values;
}

// An entry carries just a kind and a UID, so the kind must tell which list the UID came from. Two
// field objects and one card give three entries, the card last.
std::vector<DeletedValue> TutorialBattleServer::CreateDeletedValuesByBattleDataContext(const BattleDataContext& context) {
  std::vector<DeletedValue> deleted;
  for (const FieldObject& object : context.deleteFieldObjects)
    deleted.push_back({static_cast<int32_t>(DeletedObjType::FieldObject), object.UID});
  for (const HandCardData& card : context.deleteHandCards)
    deleted.push_back({static_cast<int32_t>(DeletedObjType::HandCard), card.UID});
  return deleted;
}

}  // namespace Vantor
