#include "prediction_note.hpp"

#include "day_texts.hpp"
#include "predicted_days.hpp"

namespace command {

bool appendPredictionNote(const DayLabel& day, std::string& out)
{
    static const PredictedDays predictedDays = PredictedDays::ofThisBuild();
    const auto predicted = predictedDays.find(std::chrono::sys_days{day.date});
    if (!predicted) return false;
    appendPredictionText(out, *predicted);
    return true;
}

}  // namespace command
